#include "settings/about/AboutPage.h"

#include "ads/AdManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "core/updates/UpdateManager.h"
#include "engine/ui/ScrollView.h"
#include "platform/Application.h"
#include "settings/DialogUtils.h"

using namespace engine;

namespace {

/// The height that the template keeps free for the icon.
constexpr float ICON_ROOM = 100;
constexpr int SECRET_TAPS = 10;
constexpr int TAP_PAUSE_SECONDS = 2;

}  // namespace

void AboutPage::OnCreate() { _content = Find<ScrollView>("SafeArea/Scroll View")->Content; }

void AboutPage::OnStart() {
  Find<Button>("SafeArea/BackButton")->OnClick.Add(this, &AboutPage::Close);
  _content->Find<Button>("UpdateButton/UpdateBtn")->OnClick.Add(this, &UpdateManager::OpenMarket);
  ShowProjectInfo();
  ShowPersonalButton(Managers::Ads->IsSubjectToGdpr());
}

void AboutPage::ShowProjectInfo() {
  const ObjectRef info = _content->Find("ProjectInfo");
  const auto icon = info->Find<Image>("Icon");
  SetSprite(icon, ProjectConstants::ICON_SPRITE_PATH, true);
  // The block grows or shrinks with the icon: one 140 high adds 40 to the height, one 80 high
  // takes 20 away.
  info->SizeDelta.y += icon->PreferredHeight() - ICON_ROOM;

  SetLocalizedString(info->Find("Name"), ProjectConstants::ABOUT_PRODUCT_NAME_KEY);
  // Appended, so the label that the template already holds stays in front of the number.
  info->Find<Text>("Version")->Content += std::string(" ") + platform::Application::VERSION;
  info->Find<Button>("Version")->OnClick.Add(this, &AboutPage::OnClickVersionButton);
  info->Find<Text>("Copyright")->Content = ProjectConstants::COPYRIGHT;
}

bool AboutPage::IsValidClickTime() const { return TimeUtils::Elpased(_lastClickVersionTime) < TAP_PAUSE_SECONDS; }

void AboutPage::OnClickVersionButton() {
  // With a count of zero the pause doesn't matter, so a first tap is accepted however long ago the
  // last one was. A late tap after, say, seven only clears the count and isn't counted itself, so
  // ten more are needed.
  if (_versionClickCount > 0 && !IsValidClickTime()) {
    _versionClickCount = 0;
    return;
  }
  _lastClickVersionTime = TimeUtils::GetUnixTimestamp();
  if (++_versionClickCount < SECRET_TAPS) return;
  // Cleared before the panel opens, so the next one takes ten new taps.
  _versionClickCount = 0;
  AddressableUtils::AsyncLoadAsSceneObject(Brisko::Dialog::DialogUtils::EggShellPath, Object()).WaitForCompletion();
}
