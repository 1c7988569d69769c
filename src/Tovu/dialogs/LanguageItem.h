#pragma once

#include "core/localization/Language.h"
#include "engine/scene/Component.h"

namespace Tovu {

/// One row of the language list: a toggle that is on for the current language and switches to its own.
class LanguageItem : public engine::Component {
 public:
  Language GetLanguage() const { return _language; }
  void SetLanguage(Language language);

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnLanguageChanged();
  void OnToggled(bool isOn);

  Language _language = Language::English;
};

}  // namespace Tovu
