#pragma once

#include <string>

#include "core/assets/ResourceUtils.h"

namespace Brisko::Dialog {

/// The templates of the framework's pop-ups. An empty key means that the game has no such template.
class DialogUtils {
 public:
  using Key = const char*;

  static constexpr Key LoadingPath = "Common/Prefab/Loading/NetworkLoading.prefab";
  static constexpr Key RateFeedbackResultFailPath = "Feedback/Prefab/FeedbackFailPanel.prefab";
  static constexpr Key EggShellPath = "Main/Prefabs/UI/Common/EggShellPanel.prefab";
  static constexpr Key FeedbackPath = "Main/FeedBack/Prefabs/FeedbackPanel.prefab";
  static constexpr Key ErrorPanel = "";
  static constexpr Key AboutPanel = "SettingsPanel/AboutPanel.prefab";
  static constexpr Key SignInPanel = "Main/Prefabs/UI/Sign/SignInPanel.prefab";
  static constexpr Key SignOutPanel = "Main/Prefabs/UI/Sign/SignOutPanel.prefab";
  static constexpr Key DeletePanel = ResourceUtils::DELETE_ACCOUNT_PANEL1;
  static constexpr Key LanguagePanel = "";
  static constexpr Key LanguageItem = "";
  static constexpr Key SettingsDialog = "";
  static constexpr Key DailyRewardItemPath = "Home/DailyCheckIn/Prefabs/DailyRewardItem.prefab";
  static constexpr Key SettingPanel = "SettingsPanel/SettingsPanel.prefab";

  /// `SignOutPanel` for a player who is signed in, else `SignInPanel`.
  static Key SignPanel();
  /// Shows the kit's error dialog on the current canvas.
  static void ShowError(std::string table, std::string key);
};

}  // namespace Brisko::Dialog
