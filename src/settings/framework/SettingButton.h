#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}

namespace Brisko::Dialog {

/// The kinds of rows in a `SettingsPanel`.
enum class SettingElements {
  Line = 0,
  Sound = 1,
  Music = 2,
  Vibration = 3,
  Language = 4,
  Restore = 5,
  SignIn = 6,
  Facebook = 7,
  ContactUs = 8,
  ReviewUS = 9,
  About = 10,
  DeleteAccount = 11,
};

/// How a row looks. The paths are sprite keys.
struct SettingButtonStyle {
  std::string IconPath;
  /// Not shown; a second line is set by `SettingButton::SetSubLocalKey`.
  std::string Subtext;
  bool IsToggle = false;
  bool IsArrow = false;
  /// Empty for the usual arrow.
  std::string ArrowPath;
  /// Empty for a row that promises no reward.
  std::string BonusPath;
  int BonusCount = 0;
};

/// One row of the framework's settings: an icon, one or two lines of text, and a switch or an arrow.
class SettingButton : public engine::Component {
 public:
  static constexpr const char* TOGGLE_ON_PATH = "SettingsPanel/Sprite/subicon_switch_on.png";
  static constexpr const char* TOGGLE_OFF_PATH = "SettingsPanel/Sprite/subicon_switch_off.png";
  static constexpr const char* ARROR_PATH = "SettingsPanel/Sprite/subicon_arrow.png";

  SettingElements ElementType = SettingElements::Line;
  engine::Event<SettingButton&> OnClickSettingButton;
  /// Before the row's first frame.
  engine::Event<SettingButton&> OnSettingButtonInit;
  bool IsToggle = false;

  void SetStyle(const SettingButtonStyle& style);
  void SetIcon(const std::string& path);
  void SetText(std::string text);
  void SetLocalKey(std::string table, std::string key);
  void SetSubLocalKey(std::string table, std::string key);
  void SetToggle(bool isOn);
  /// Nothing on a switch. A row keeps the first arrow that it is given.
  void SetArrow(const std::string& arrowPath);
  engine::Task<> SetBonus(std::string bonusIconPath, int bonusCount);

 private:
  void OnCreate() override;
  void OnStart() override { OnSettingButtonInit(*this); }
  void OnClickButton() { OnClickSettingButton(*this); }
  void ShowSubicon(engine::SpriteRef sprite);
  void CreateSubicon();

  /// The switch or arrow at the row's end.
  engine::Handle<engine::Image> _subicon;
  engine::SpriteRef _toggleOnSprite;
  engine::SpriteRef _toggleOffSprite;
  engine::SpriteRef _arrowSprite;
};

}  // namespace Brisko::Dialog
