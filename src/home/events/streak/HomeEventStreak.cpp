/*
 * Decides whether the evening streak is open, keeps the day's wins in the user data, and drives
 * the home icon with its two panels. UpdateStreakState is the gate: it leaves its answer in the
 * shared IsCurOpen and clears the old progress on a new day, so progress is read after calling it.
 * The icon runs it once a second and compares the state before and after, to notice the window
 * opening or closing. A won level goes through OnFinishLevel, which leaves its result in
 * RecordLastRewardParams.
 */
#include "home/events/streak/HomeEventStreak.h"

#include <algorithm>

#include "Tovu/panels/Panel.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomeController.h"
#include "home/HomePage.h"
#include "home/LocalDay.h"
#include "home/events/streak/StreakPanel.h"
#include "level/GameController.h"

using namespace engine;

ENGINE_COMPONENT(HomeEventStreak);

namespace {

constexpr int SWITCHED_OFF = -1;

bool IsUnlocked() {
  const int openLevel = GameUtils::GetStreakOpenLevel();
  // The switched-off value needs its own test, since a count of 0 is already above -1. The
  // comparison is strict: with an open level of 10, a count of 10 is still locked and 11 unlocks.
  return openLevel != SWITCHED_OFF && Managers::UserData->GetEnterClassicCount() > openLevel;
}

}  // namespace

bool HomeEventStreak::UpdateStreakState() {
  IsCurOpen = false;
  if (!IsUnlocked()) return false;

  UserDataManager& user = *Managers::UserData;
  // Zero means not yet unlocked. The stamp is set before the window is checked, so an unlock in
  // the morning is recorded too, and IsShow can rely on it.
  if (user.StreakUnlockTime() == 0) user.SetStreakUnlockTime(LocalDay::StampNow());
  const double time = LocalDay::SecondsSinceMidnight();
  IsCurOpen = time > START_TIME && time < END_TIME;
  if (!IsCurOpen) return false;

  // This has to come before the stamp below is renewed, or the last opening would always be today
  // and the progress would never start anew. Outside the window neither happens, so yesterday's
  // figures stay stored until the next opening.
  if (!TimeUtils::IsLocalToday(user.StreakLastOpenTime())) {
    user.SetStreakProgress(0);
    user.SetStreakProgressIndex(0);
  }
  user.SetStreakLastOpenTime(LocalDay::StampNow());
  return true;
}

int HomeEventStreak::GetStreakState() { return UpdateStreakState() ? Managers::UserData->StreakProgress() : -1; }

bool HomeEventStreak::IsShow() {
  // Called for the unlock stamp that it may set. Its answer is ignored, because the icon also
  // shows while the window is closed.
  UpdateStreakState();
  return IsUnlocked() && Managers::UserData->StreakUnlockTime() != 0;
}

void HomeEventStreak::OnFinishLevel() {
  // Cleared first, so that a win outside the window does not leave the previous win's result
  // behind.
  RecordLastRewardParams.reset();
  if (!UpdateStreakState()) return;

  StreakRewardParams params = GetCurStreakRewardParams();
  const bool startedInWindow = GameController::Current && GameController::Current->RecordStreakOpen;
  // The copy and the stored progress rise together. With 2 wins towards a threshold of 3, both
  // become 3, the chest is won and the stored index moves on, while params keeps the index of the
  // chest just won. With no chest left, progress and threshold are both 0, so nothing is counted.
  if (startedInWindow && params.Progress < params.Threshold) Managers::UserData->SetStreakProgress(++params.Progress);
  if (params.IsChestWon()) Managers::UserData->SetStreakProgressIndex(params.ChestIndex + 1);
  RecordLastRewardParams = params;
}

StreakRewardParams HomeEventStreak::GetCurStreakRewardParams() {
  const auto& thresholds = ConfigManager::STREAK_REWARD_UNLCOK_LIST;
  const int index = Managers::UserData->StreakProgressIndex();
  // After the last chest the index equals the list's size. The default result then stands for no
  // chest.
  if (index < 0 || index >= std::ssize(thresholds)) return {};
  return {index, Managers::UserData->StreakProgress(), thresholds[index]};
}

int HomeEventStreak::GetCloseCountdown() {
  // After 23:00 the difference is negative and becomes 0.
  return std::max(0, static_cast<int>(END_TIME - LocalDay::SecondsSinceMidnight()));
}

std::string HomeEventStreak::GetStartCountDown() {
  const double time = LocalDay::SecondsSinceMidnight();
  if (time > START_TIME && time <= END_TIME) return "00:00";
  // At 10:00 the start is still ahead today: 57600 - 36000 leaves 21600 seconds, or 6 hours. At
  // 23:30 it is tomorrow's: 57600 + 86400 - 84600 leaves 59400, or 16.5 hours.
  const int64_t nextStart = time <= START_TIME ? START_TIME : START_TIME + TimeUtils::SECONDS_PER_DAY;
  return TimeUtils::FormatSecondToHMS(static_cast<int>(static_cast<double>(nextStart) - time));
}

void HomeEventStreak::LogEvent(const std::string& name) {
  Managers::Analytics->LogEvent(name, {{"lv", Managers::UserData->GetEnterClassicCount()}});
}

void HomeEventStreak::ShowStreakTip(ObjectRef parent) {
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::STREAK_TIP_PANEL, parent);
}

void HomeEventStreak::Init() {
  // Comes before the loop, so that the first RefreshState compares with a fresh state and does not
  // take the loading of the page for an opening of the window.
  UpdateStreakState();
  RefreshEverySecond();
  Get<Button>()->OnClick.Add(this, &HomeEventStreak::OnClickBtn);
}

Routine HomeEventStreak::RefreshEverySecond() {
  for (;;) {
    RefreshState();
    co_await Seconds(1);
  }
}

void HomeEventStreak::RefreshState() {
  // Has to be read before UpdateStreakState overwrites it.
  const bool wasOpen = IsCurOpen;
  const auto countdown = Find<Text>("Text");
  if (UpdateStreakState()) {
    CloseComingPanel();
    countdown->RightToLeft = false;
    countdown->Content = TimeUtils::FormatSecondToHMS(GetCloseCountdown());
  } else {
    if (_streakPanel) _streakPanel->OnEventClose();
    SetLocalizedString(countdown, "Common-Comming");
  }
  if (IsCurOpen == wasOpen || !HomeController::Current->IsAllProgressFinish) return;
  if (TakeDailyOpening()) ShowPanel(false, {}, true);
}

bool HomeEventStreak::TakeDailyOpening() {
  // There is a key for each state, so the streak panel and the coming-soon panel can each open by
  // themselves once a day. A tap on the icon does not come through here and uses up neither.
  const char* key = IsCurOpen ? UserDataKeys::StreakPanelLastOpenTime : UserDataKeys::StreakComingLastOpenTime;
  if (TimeUtils::IsLocalToday(Managers::UserData->GetInt(key))) return false;
  Managers::UserData->SetInt(key, LocalDay::StampNow());
  return true;
}

Task<> HomeEventStreak::CheckNeedPopup() {
  co_await WaitForTurn();
  if (!TakeDailyOpening()) co_return;
  const Callback endTurn = [this] { OnClosePanel(); };
  co_await ShowPanel(false, endTurn, false);
  // ShowPanel ends as soon as the panel is loaded. This wait keeps the event's turn until the
  // panel's close callback sets IsFinish.
  co_await Until([this] { return IsFinish; });
}

Task<> HomeEventStreak::ShowPanel(bool isNoClose, Callback closeCallback, bool autoPop) {
  // An automatic opening gives way to other panels, while a tap skips this test.
  if (autoPop && (Panel::ShowingCount > 1 || Tovu::Tovu_Panel::ShowingCount > 0)) co_return;
  if (IsCurOpen) {
    if (_streakPanel) co_return;
    _streakPanel = co_await StreakPanel::Show(HomeController::GetUIParent(), isNoClose, closeCallback);
    if (autoPop) LogEvent("Treasure_start_show");
  } else if (!_streakComingPanel) {
    if (autoPop) LogEvent("Treasure_preview_show");
    co_await ShowComingSoon(isNoClose, closeCallback);
  }
}

Task<> HomeEventStreak::ShowComingSoon(bool isNoClose, Callback closeCallback) {
  homePage->PausePlayBtnBreath();
  _streakComingPanel = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::STREAK_COMING_PANEL,
                                                                         HomeController::GetUIParent());
  _comingCloseCallback = std::move(closeCallback);

  const ObjectRef popup = _streakComingPanel->Find("PopupCommon");
  popup->Find<Button>("TipBtn")->OnClick.Add([] { ShowStreakTip(HomeController::GetUIParent()); });
  popup->Find<Button>("BtnBase")->OnClick.Add(this, &HomeEventStreak::CloseComingPanel);
  popup->Find<Button>("CloseBtn")->OnClick.Add(this, &HomeEventStreak::CloseComingPanel);
  popup->Find("CloseBtn")->SetActive(!isNoClose);
}

void HomeEventStreak::CloseComingPanel() {
  if (!_streakComingPanel) return;
  if (_comingCloseCallback) _comingCloseCallback();
  // The reference is emptied as the panel is destroyed, so a later call, such as the one
  // RefreshState makes every second while the window is open, stops at the check above and does
  // not run the callback again.
  Panel::DestroyPanel(std::exchange(_streakComingPanel, nullptr));
  homePage->ContinuesPlayBtnBreath();
}
