#include "level_screens/pause/RorivPausePanel.h"

#include <array>

#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/BaseUserDataManager.h"
#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/Button.h"
#include "level/GameController.h"

using namespace engine;

/// One of the three switches.
struct RorivPausePanel::Setting {
  const char* ButtonName;
  bool (BaseUserDataManager::*IsOn)() const;
  void (BaseUserDataManager::*Set)(bool);
  const char* OnEvent;
  const char* OffEvent;
};

ENGINE_COMPONENT(RorivPausePanel);

void RorivPausePanel::OnStart() {
  using User = BaseUserDataManager;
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
  if (UiUtils::IsUiRtl()) Part("BgTips/Content/Setting/btn/Arrow")->Rotation = {0, -180, 0};
}

void RorivPausePanel::OnSettingBtnClick() {
  if (!Choose()) return;
  Vibrate();
  GameController::Current->OnSettingClick();
  ClosePanel();
}

void RorivPausePanel::OnExit() { HandOver(ResourceUtils::EXIT_CONFIRM_PANEL, 0, 0); }
