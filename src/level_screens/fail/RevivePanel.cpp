/*
 * Runs one revive offer, while the derived panel supplies the tips, the answer to a refusal and a
 * step before the revival. The player either watches an ad and revives, or refuses and is passed
 * along the chain until GiveUp ends it. Meanwhile OnUpdate follows the first touch, which can fade
 * the panel out to show the board.
 */
#include "level_screens/fail/RevivePanel.h"

#include <utility>

#include "Tovu/panels/ChoiceLock.h"
#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "home/HomeController.h"
#include "level/GameController.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

void RevivePanel::OnCreate() {
  _reviveBtn = BindButton("AdButton", &RevivePanel::OnReviveBtnClick);
  _closeBtn = BindButton("CloseBtn", &RevivePanel::OnCloseBtnClick);
}

void RevivePanel::OnStart() {
  Managers::Ads->LogRewardAdEventShow(_offer.Placement);
  LogFailEvent(_offer.ShowEvent);
  PlaySound(AudioEffects::Fail);
  SetLocalizedString(Part("Title"), IsTimeUp() ? "Fail-No-Time" : "Fail-No-Move-Title");
  ShowDifficulty();
  ShowTips();
  RevealLater(_closeBtn, _offer.CloseDelay);
}

// Exactly 0 seconds counts as time up; a loss with time left is treated as a lack of space.
bool RevivePanel::IsTimeUp() { return GameData::Current()->LeftTime <= 0; }

void RevivePanel::OnUpdate() {
  if (Input::TouchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  // Lifting the finger brings the panel back wherever it happens.
  if (touch.IsOver()) HiddenPanel(false);
  if (touch.Phase == TouchPhase::Began) TrySetHidden(true, touch.Position);
  if (touch.Phase == TouchPhase::Moved) TrySetHidden(false, touch.Position);
}

// A press can only hide, and only inside the button; a move can only show, and only outside it.
// Sliding onto the button from elsewhere therefore does nothing.
void RevivePanel::TrySetHidden(bool checkState, Vec2 touch) {
  const bool isInside = Canvas::ScreenRect(*Part("HoldBtn")).Contains(touch);
  if (isInside == checkState) HiddenPanel(isInside);
}

void RevivePanel::HiddenPanel(bool isHidden) {
  // The same state again starts no second fade. Once a choice is taken, the fade and the buttons
  // are left alone.
  if (isHidden == _isHidden || ChoiceLock::IsTaken(Object())) return;
  _isHidden = isHidden;
  // Both buttons are off while the panel is faded, so that a touch can't press one unseen.
  _reviveBtn->Interactable = _closeBtn->Interactable = !isHidden;
  tween::Fade(Get<CanvasGroup>(), isHidden ? 0 : 1, _offer.PeekFadeSeconds);
}

Task<> RevivePanel::OnReviveBtnClick() {
  const bool isWatched = co_await ChooseAd(_offer.Placement);
  if (!isWatched) co_return;
  // Looked up after the ad, as the level may have gone in the meantime. BeforeRevive has to run
  // first, since it reads the state in which the level was lost.
  if (GameController::Current) {
    BeforeRevive();
    GameController::Current->Revive();
  }
  ClosePanel();
}

void RevivePanel::OnCloseBtnClick() {
  if (!Choose()) return;
  LogFailEvent(_offer.CloseEvent);
  Vibrate();
  OnRefused();
}

void RevivePanel::ShowNext(std::string key) {
  FadeAway(_closeBtn);
  HandOver(std::move(key), 0.1f, 0.1f);
}

void RevivePanel::GiveUp() {
  HomeController::OnLevelFail();
  // Forfeit is called once, and its result picks the next pop-up: the lose panel on true, the
  // no-lives panel on false.
  ShowNext(LevelRewards::Forfeit() ? LevelRewards::LosePanelKey() : ResourceUtils::NO_HEART_PANEL);
}

void RevivePanel::LogFailEvent(const char* name) {
  Managers::Analytics->LogEvent(name, {{"lv", Managers::UserData->GetEnterClassicCount()},
                                       {"fail_reason", IsTimeUp() ? "TimeOut" : "NoSpace"},
                                       {"lives", Managers::Inventory->GetAmount(InventoryKeys::HEART)}});
}
