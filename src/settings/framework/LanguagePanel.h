#pragma once

#include "Tovu/dialogs/LanguageItem.h"
#include "engine/tasks/Task.h"

namespace Brisko::Dialog {

/// A row of the framework's list behaves as one of the kit's.
using LanguageItem = Tovu::LanguageItem;

/// The framework's list of languages.
class LanguagePanel : public engine::Component {
 public:
  static constexpr const char* PATH = "SettingsPanel/Language/LanguagePanel.prefab";
  static constexpr const char* LANGUAGE_ITEM_PATH = "SettingsPanel/Language/LanguageItem.prefab";

  /// At once.
  static engine::Handle<LanguagePanel> Show(engine::ObjectRef parent);

 private:
  void OnStart() override;
  engine::Task<> InstantiateLangItem(engine::ObjectRef content, Language language);
};

}  // namespace Brisko::Dialog
