#pragma once

#include "settings/rows/SettingsRow.h"

// The rows that only lead somewhere. What they open goes on the current canvas, above the settings.

/// Opens the list of languages.
class Settings_LanguageBtn : public SettingsRow {
 public:
  void OnClickButton() override;
};

/// Opens the first of the two questions before an account is deleted.
class Settings_DeleteAccountBtn : public SettingsRow {
 public:
  void OnClickButton() override;
};

/// Opens the about page.
class Settings_AboutBtn : public SettingsRow {
 public:
  void OnClickButton() override;
};

/// Opens the privacy policy in the browser.
class Settings_Privacy : public SettingsRow {
 public:
  void OnClickButton() override;
};

/// Opens the terms of use in the browser.
class Settings_Term : public SettingsRow {
 public:
  void OnClickButton() override;
};

/// Opens the consent form for personalised ads again.
class Settings_Personal : public SettingsRow {
 public:
  void OnClickButton() override;
};
