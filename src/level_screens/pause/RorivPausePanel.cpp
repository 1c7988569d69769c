/*
 * Pauses the level with three switches, a way to the settings and a way out. Each switch is a row
 * of data that pairs a button with a getter, a setter and two analytics events, so Flip and
 * UpdateBtnState need no case for any single setting. Leaving goes through the confirming pop-up.
 */
#include "level_screens/pause/RorivPausePanel.h"

#include <array>

#include "Tovu/overlays/ClickBlocker.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/BaseUserDataManager.h"
#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/GameController.h"

using namespace engine;

namespace {

constexpr int ABOVE_DIALOGS = 1000;

/// The settings come up under the finger, and none of their rows may take a second tap.
void BlockTouches(ObjectRef parent, float seconds) {
  const Handle<ClickBlocker> blocker = ClickBlocker::Show(parent);
  // The blocker gets a canvas of its own so that it can be sorted above the dialogs, and a
  // raycaster to catch the touches there.
  blocker->Object()->Add<Raycaster>();
  const auto canvas = blocker->Object()->Add<Canvas>();
  // Without the override the order below would not count against the other canvases.
  canvas->OverrideSorting = true;
  canvas->SortingOrder = ABOVE_DIALOGS;
  tween::Delay(blocker, seconds, [blocker] { blocker->Dismiss(); });
}

}  // namespace

/// One of the three switches.
struct RorivPausePanel::Setting {
  const char* ButtonName;
  // Pointers to member functions, called on the user data with the .* operator.
  bool (BaseUserDataManager::*IsOn)() const;
  void (BaseUserDataManager::*Set)(bool);
  const char* OnEvent;
  const char* OffEvent;
};

ENGINE_COMPONENT(RorivPausePanel);

void RorivPausePanel::OnStart() {
  using User = BaseUserDataManager;
  // Static, because the click handlers keep a reference to their row after OnStart has returned.
  static constexpr std::array<Setting, 3> SETTINGS{{
      {"BtnMusic", &User::IsMusicOn, &User::SetIsMusicOn, "Setting_music_on", "Setting_music_off"},
      {"BtnSound", &User::IsSoundOn, &User::SetIsSoundOn, "Setting_sound_on", "Setting_sound_off"},
      {"BtnVibrate", &User::IsVibrate, &User::SetIsVibrate, "Setting_vibrate_on", "Setting_vibrate_off"},
  }};
  for (const Setting& setting : SETTINGS) {
    UpdateBtnState(setting);
    Part(setting.ButtonName)->Get<Button>()->OnClick.Add(this, [this, &setting] { Flip(setting); });
  }
  BindButton("BgTips/Content/Setting", &RorivPausePanel::OnSettingBtnClick);
  CheckRTL();
}

void RorivPausePanel::Flip(const Setting& setting) {
  UserDataManager& user = *Managers::UserData;
  // Takes the opposite of the stored value: with music on, a tap stores off, logs
  // Setting_music_off and clears the Select mark.
  const bool isOn = !(user.*setting.IsOn)();
  (user.*setting.Set)(isOn);
  Vibrate();
  Managers::Analytics->LogEvent(isOn ? setting.OnEvent : setting.OffEvent);
  UpdateBtnState(setting);
}

void RorivPausePanel::UpdateBtnState(const Setting& setting) {
  Part(setting.ButtonName)->Find("Select")->SetActive((*Managers::UserData.*setting.IsOn)());
}

void RorivPausePanel::CheckRTL() {
  // Half a turn about the vertical axis mirrors the arrow for right-to-left layouts.
  if (UiUtils::IsUiRtl()) Part("BgTips/Content/Setting/btn/Arrow")->Rotation = {0, -180, 0};
}

void RorivPausePanel::OnSettingBtnClick() {
  if (!Choose()) return;
  Vibrate();
  // The blocker hangs on the panel's parent, since the panel itself closes a moment later.
  BlockTouches(Object()->Parent(), DOUBLE_TAP_SECONDS);
  GameController::Current->OnSettingClick();
  ClosePanel();
}

void RorivPausePanel::OnExit() { HandOver(ResourceUtils::EXIT_CONFIRM_PANEL, 0, 0); }
