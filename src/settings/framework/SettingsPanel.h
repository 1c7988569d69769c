#pragma once

#include <functional>
#include <vector>

#include "settings/framework/SettingButton.h"

namespace Brisko::Dialog {

/// The framework's settings page. It is empty until its opener lists the rows.
class SettingsPanel : public engine::Component {
 public:
  using SettingElements = Dialog::SettingElements;

  static constexpr const char* BUTTON_PATH = "SettingsPanel/SettomgButton.prefab";
  static constexpr const char* LINE_PATH = "SettingsPanel/SettingLine.prefab";
  static constexpr const char* SETTINGS_STRING_TABLE = "Settings";

  /// The open panel, from its creation on.
  static inline engine::Handle<SettingsPanel> Current;

  static engine::Task<engine::Handle<SettingsPanel>> Show(engine::ObjectRef parent);
  static bool IsShowing() { return _isShowing; }

  /// What the restore and review rows do is up to the game.
  std::function<void()> OnRestoreClickedAction;
  std::function<void()> OnReviewUsClickedAction;

  /// Adds these rows below any that are there.
  void SetElements(const std::vector<SettingElements>& elements);

 private:
  void OnCreate() override { Current = this; }
  void OnStart() override;
  void OnDestroy() override { _isShowing = false; }
  void OnClickBackButton();
  static void CreateLine(engine::ObjectRef parent);
  void CreateButton(SettingElements kind, engine::ObjectRef parent);
  static void OnSettingButtonInit(SettingButton& button);
  void OnClickSettingButton(SettingButton& button);

  static inline bool _isShowing = false;
};

}  // namespace Brisko::Dialog
