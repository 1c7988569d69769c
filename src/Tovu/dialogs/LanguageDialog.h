/*
 * Opens through the static Show, whose task yields a handle to the dialog, not the player's
 * choice; AddRow is a task of its own for a single language's row.
 */
#pragma once

#include "core/localization/Language.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu {

/// The full-screen list of the game's languages.
class LanguageDialog : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Settings/Prefabs/LanguageDialog.prefab";
  static constexpr const char* ITEM_PATH = "Tovu/Settings/Prefabs/LanguageItem.prefab";

  static engine::Task<engine::Handle<LanguageDialog>> Show(engine::ObjectRef parent);

 private:
  void OnStart() override;
  engine::Task<> AddRow(engine::ObjectRef list, Language language);
};

}  // namespace Tovu
