/*
 * Carries the flow that dialogs over a level have in common, built on a ChoiceLock held on the
 * dialog's own object. Closing, ads and the shop go ahead only if they get the lock; an ad that
 * was not watched and a shop that has closed give it back. HandOver takes no lock of its own and
 * replaces the dialog with the next one. The remaining methods fill in the title, the difficulty
 * and the coins.
 */
#include "level_screens/LevelPopup.h"

#include <fmt/format.h>

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/store/shop/MiniShopDelegate.h"
#include "economy/store/shop/ShopDialog.h"
#include "engine/base/ScopeGuard.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

namespace {

constexpr int TAP_VIBRATION = 5;

/// A pop-up that has just come up under the finger must not take the second tap meant for the one before.
Task<> IgnoreSecondTap(ObjectRef popup, float seconds) {
  // This is the same lock that Choose needs, so the new dialog refuses choices until the release
  // below.
  ChoiceLock::Take(popup);
  co_await Seconds(seconds);
  ChoiceLock::Release(popup);
}

}  // namespace

bool LevelPopup::Choose() { return ChoiceLock::Take(Object()); }

Task<bool> LevelPopup::ChooseAd(std::string placement) {
  if (!Choose()) co_return false;
  // Turns the ad's callback into something to await. The callback holds its own copy of the
  // promise.
  const Promise<bool> answer;
  Managers::Ads->ShowRewardVideo(placement, this, [answer](bool isWatched) { answer.Resolve(isWatched); });
  const bool isWatched = co_await answer.GetTask();
  // After a watched ad the lock stays, and the caller has to lead on from the dialog.
  if (!isWatched) ChoiceLock::Release(Object());
  co_return isWatched;
}

Task<> LevelPopup::ShowShop(std::string route) {
  if (!Choose()) co_return;
  // Unlocks however the coroutine ends, also by an exception from the shop.
  const ScopeGuard unlock([this] { ChoiceLock::Release(Object()); });
  const auto offers = std::make_shared<MiniShopDelegate>();
  co_await ShopDialog::Show(Object()->Parent(), offers, route);
}

void LevelPopup::ClosePanel() { Panel::DestroyPanel(Object()); }

void LevelPopup::OnCloseClick() {
  if (Choose()) ClosePanel();
}

Task<> LevelPopup::HandOver(std::string key, float delay, float overlap) {
  if (delay > 0) co_await Seconds(delay);
  // The next dialog becomes a sibling, not a child, so it survives the closing of this one.
  const ObjectRef next = co_await GameUtils::ShowPanel(key, Object()->Parent());
  // Not awaited, so the pause for taps runs alongside the overlap.
  IgnoreSecondTap(next, DOUBLE_TAP_SECONDS);
  co_await Seconds(overlap);
  ClosePanel();
}

Task<> LevelPopup::RevealLater(ButtonRef button, float delay) {
  const auto group = button->Object()->GetOrAdd<CanvasGroup>();
  group->Alpha = 0;
  group->Interactable = false;
  co_await Seconds(delay);
  // The button takes taps from the start of the fade, half a second before it is fully visible.
  group->Interactable = true;
  tween::Fade(group, 1, 0.5f);
}

void LevelPopup::FadeAway(ButtonRef button) {
  const auto group = button->Object()->GetOrAdd<CanvasGroup>();
  // Stops a reveal that is still fading in, which would otherwise pull the alpha the other way.
  Tween::KillOf(group);
  tween::Fade(group, 0, 0.3f);
}

void LevelPopup::ShowDifficulty() {
  GameUtils::SetPanelDifficultStyle(Object(), Object());
  Part("Title/Tag")->SetActive(GameUtils::GetPuzzleDiff() != DifficultLevel::Normal);
}

void LevelPopup::ShowLevel() {
  SetLocalizedString(Part("Title"), "Booster-Level", {Managers::UserData->GetEnterClassicCount()});
  ShowDifficulty();
  const ObjectRef tips = Part("RewardTips");
  // The row of coins is optional; dialogs without it get just the title and the difficulty.
  if (!tips) return;
  const DifficultLevel difficulty = GameUtils::GetPuzzleDiff();
  tips->SetActive(difficulty != DifficultLevel::Normal);
  tips->Find<Text>("Tips/Coins/Count")->Content = fmt::format("x{}", LevelRewards::CoinsFor(difficulty));
}

void LevelPopup::LogLevelEvent(const std::string& name) {
  Managers::Analytics->LogEvent(name, {{"lv", Managers::UserData->GetEnterClassicCount()}});
}

void LevelPopup::Vibrate() { GameUtils::PlayClickVibrate(TAP_VIBRATION); }
