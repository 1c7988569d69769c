/*
 * Draws one settings row from a style and passes its start and its clicks on to whoever listens,
 * with itself as the argument. The row keeps no on or off state: its owner calls SetToggle with
 * the value to show. Switch and arrow share a single image at the row's end, which is created on
 * first use and then only given another sprite.
 */
#include "settings/framework/SettingButton.h"

#include <utility>

#include "core/ScreenHelpers.h"
#include "core/localization/RectHorizontalMirror.h"

using namespace engine;

namespace Brisko::Dialog {
namespace {

constexpr float SUBICON_INSET = 80;
constexpr float HALF_TURN = 180;
/// How far the first line moves up for a second one.
constexpr float TITLE_RISE = 16;

}  // namespace

ENGINE_COMPONENT(SettingButton);

void SettingButton::OnCreate() { Get<Button>()->OnClick.Add(this, &SettingButton::OnClickButton); }

void SettingButton::SetStyle(const SettingButtonStyle& style) {
  if (!style.IconPath.empty()) SetIcon(style.IconPath);
  // A style with both flags set becomes a switch, because the arrow is considered only when this
  // is false.
  if (style.IsToggle) {
    IsToggle = true;
    // On is just the first picture; a listener to OnSettingButtonInit can put the real state in
    // its place.
    SetToggle(true);
  } else if (style.IsArrow) {
    SetArrow(style.ArrowPath);
  }
  if (style.BonusPath.empty()) return;
  Find("Reward")->SetActive(true);
  SetBonus(style.BonusPath, style.BonusCount);
}

void SettingButton::SetIcon(const std::string& path) {
  const auto icon = Find<Image>("Icon");
  icon->OverrideSprite = Sprite::Load(path);
  icon->SetNativeSize();
}

void SettingButton::SetText(std::string text) { Find<Text>("Text")->Content = std::move(text); }

void SettingButton::SetLocalKey(std::string table, std::string key) {
  SetLocalizedString(Find("Text"), std::move(table), std::move(key));
}

void SettingButton::SetSubLocalKey(std::string table, std::string key) {
  // Without a key the second line is left alone and the title keeps its height.
  if (key.empty()) return;
  Find("Content")->SetActive(true);
  SetLocalizedString(Find("Content"), std::move(table), std::move(key));
  SetAnchoredY(Find("Text"), TITLE_RISE);
}

void SettingButton::SetToggle(bool isOn) {
  // Each sprite is loaded once and kept, so later flips only swap references.
  if (!_toggleOnSprite) _toggleOnSprite = Sprite::Load(TOGGLE_ON_PATH);
  if (!_toggleOffSprite) _toggleOffSprite = Sprite::Load(TOGGLE_OFF_PATH);
  ShowSubicon(isOn ? _toggleOnSprite : _toggleOffSprite);
}

void SettingButton::SetArrow(const std::string& arrowPath) {
  if (IsToggle) return;
  if (!_arrowSprite) _arrowSprite = Sprite::Load(arrowPath.empty() ? ARROR_PATH : arrowPath);
  ShowSubicon(_arrowSprite);
}

Task<> SettingButton::SetBonus(std::string bonusIconPath, int bonusCount) {
  Find<Text>("Reward/Text")->Content = fmt::format("+{0}", bonusCount);
  return SetSpriteAsync(Find("Reward/Bonus"), std::move(bonusIconPath), true);
}

void SettingButton::ShowSubicon(SpriteRef sprite) {
  if (!_subicon) CreateSubicon();
  _subicon->Sprite = std::move(sprite);
  _subicon->SetNativeSize();
}

void SettingButton::CreateSubicon() {
  const ObjectRef subicon = SceneObject::Create("Subicon", Object());
  SetAnchorPreset(subicon, AnchorPresets::RightMiddle);
  // The anchor is the middle of the right edge, so the negative offset moves the image inwards.
  subicon->AnchoredPosition = {-SUBICON_INSET, 0};
  _subicon = subicon->Add<Image>();
  if (!UiUtils::IsUiRtl()) return;
  RectHorizontalMirror::SetMirror(subicon);
  // Half a turn about the vertical axis shows the image flipped left to right, so an arrow points
  // the other way in right-to-left layouts.
  subicon->Rotation.y = HALF_TURN;
}

}  // namespace Brisko::Dialog
