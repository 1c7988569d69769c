#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "settings/rows/SettingsRow.h"

// The rows that load a dialog body and host it on the current canvas.

/// Opens the contact form.
class Settings_ContactUsBtn : public SettingsRow {
 public:
  /// The form's choices, as keys of the table "Language".
  std::vector<std::string> OptionKeys;

  void OnClickButton() override { ShowFeedbackDialog(); }
  engine::Task<> ShowFeedbackDialog();

 private:
  void Bind(engine::Fields& fields) override;
};

/// Opens the nickname form.
class Settings_NicknameBtn : public SettingsRow {
 public:
  void OnClickButton() override { ShowSetNameDialog(); }
  engine::Task<> ShowSetNameDialog();
};

/// Restores purchases, and tells when that is over, whether or not there were any.
class Settings_RestoreBtn : public SettingsRow {
 public:
  static constexpr const char* FINISH_PATH = "Tovu/Settings/Prefabs/RestoreFinishDialogContent.prefab";

  void OnClickButton() override;
  void OnRestoreFinish();

 private:
  void OnStart() override;
};
