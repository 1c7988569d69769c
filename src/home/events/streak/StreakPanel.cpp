/*
 * Shows the day's streak as chests along a bar, with the wins filled in and the time left counting
 * down. The progress is read from the user data once, at the start; after that the countdown alone
 * is refreshed. The panel serves the home page and the level scene alike, and a null
 * HomePage::Current() tells it that it is in the latter. OnClickClose runs the callback and
 * destroys the panel, while OnClickContinue can enter the next level without running the callback.
 */
#include "home/events/streak/StreakPanel.h"

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "core/ScreenHelpers.h"
#include "core/localization/RectHorizontalMirror.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "home/HomeController.h"
#include "home/HomePage.h"
#include "home/events/streak/HomeEventStreak.h"
#include "home/events/streak/StreakRewardCell.h"
#include "level/GameController.h"

using namespace engine;

ENGINE_COMPONENT(StreakPanel);

namespace {

constexpr auto& THRESHOLDS = ConfigManager::STREAK_REWARD_UNLCOK_LIST;

}  // namespace

Task<Handle<StreakPanel>> StreakPanel::Show(ObjectRef parent, bool noCloseBtn, std::function<void()> closeCallback) {
  const auto panel = co_await AddressableUtils::Open<StreakPanel>(ResourceUtils::STREAK_PANEL, parent);
  // MaskCloseBtn looks in _popupsNode, so OnCreate must have run by the time the panel is handed
  // over here.
  if (noCloseBtn) panel->MaskCloseBtn();
  panel->_closeCallback = std::move(closeCallback);
  co_return panel;
}

float StreakPanel::CalculatePosX(int count) {
  // Linear from the bar's left end: 0 wins lie at -255, the last threshold at 510 - 255 = 255, and
  // half of it at 0.
  return PROGRESS_ALL_LENGTH / THRESHOLDS.back() * static_cast<float>(count) + PROGRESS_START_POS;
}

void StreakPanel::OnCreate() { _popupsNode = Find("PopupCommon"); }

void StreakPanel::OnStart() {
  _popupsNode->Find<Button>("CloseBtn")->OnClick.Add(this, &StreakPanel::OnClickClose);
  _popupsNode->Find<Button>("TipBtn")->OnClick.Add(this, &StreakPanel::OnClickTip);
  _popupsNode->Find<Button>("BtnBase")->OnClick.Add(this, &StreakPanel::OnClickContinue);
  if (const auto page = HomePage::Current()) page->PausePlayBtnBreath();
  InitRewards();
  InitProgress();
  UpdateCountdown();
}

void StreakPanel::InitRewards() {
  // Chests below this index are already won: an index of 2 marks the first two as received. The
  // cells' names count from 1, so chest 0 is Reward_1.
  const int nextChest = Managers::UserData->StreakProgressIndex();
  for (int i = 0; i < std::ssize(THRESHOLDS); ++i) {
    const auto cell = _popupsNode->Find<StreakRewardCell>(fmt::format("ProgressNode/Reward_{}", i + 1));
    cell->SetReward(i, THRESHOLDS[i], {CalculatePosX(THRESHOLDS[i]), 0, 0}, i < nextChest);
    // The bar fills from the right in a language read that way, so its chests stand in the same order.
    if (UiUtils::IsUiRtl()) RectHorizontalMirror::SetMirror(cell->Object());
  }
}

void StreakPanel::InitProgress() {
  const int wins = Managers::UserData->StreakProgress();
  // Divides by the same last threshold as CalculatePosX, so the fill reaches a chest when the wins
  // reach its threshold. SetReward shifts the last chest slightly, so that one stands a little
  // before the end.
  _popupsNode->Find<Slider>("ProgressNode/Slider")->SetValue(static_cast<float>(wins) / THRESHOLDS.back());
  SetLocalizedString(_popupsNode->Find("Wins"), "Streak-Wins", {wins});
}

Routine StreakPanel::UpdateCountdown() {
  const auto countdown = _popupsNode->Find<Text>("CountdownNode/Countdown");
  for (;;) {
    // Once the window has closed the countdown is held at 0, so the loop can go on without showing
    // a negative time.
    countdown->Content = TimeUtils::FormatSecondToHMS(HomeEventStreak::GetCloseCountdown());
    co_await Seconds(1);
  }
}

void StreakPanel::OnEventClose() {
  const ObjectRef button = _popupsNode->Find("BtnBase");
  // The home icon calls this every second while the window is closed, so it must bear repeating;
  // it sets the same two values again.
  button->Get<Button>()->Interactable = false;
  button->Get<Image>()->Grey = true;
}

void StreakPanel::MaskCloseBtn() { _popupsNode->Find("CloseBtn")->SetActive(false); }

void StreakPanel::OnClickClose() {
  // Comes first, so that a click which the lock turns down neither runs the callback nor destroys
  // the panel a second time.
  if (!ChoiceLock::Take(Object())) return;
  if (const auto page = HomePage::Current()) page->ContinuesPlayBtnBreath();
  if (_closeCallback) _closeCallback();
  Panel::DestroyPanel(Object());
}

void StreakPanel::OnClickTip() { HomeEventStreak::ShowStreakTip(HomeController::GetUIParent()); }

void StreakPanel::OnClickContinue() {
  // After a level this button is the only way on, so there it works even once the window has closed.
  const auto page = HomePage::Current();
  if (!HomeEventStreak::IsOpen() && page) return OnClickClose();

  HomeEventStreak::LogEvent("Treasure_start_continue");
  // Without enough hearts no level starts: the panel stays, and the scene it is in opens the
  // no-heart pop-up. Without a home page that needs a current GameController.
  if (Managers::Heart->IsHeartEnough()) {
    Managers::Analytics->LogEvent("Game_finish_next");
    ZezozUdozuDivovar::EnterGameScene();
  } else if (page) {
    page->ShowNoHeartPanel();
  } else {
    GameController::Current->ShowNoHeartPanel();
  }
}
