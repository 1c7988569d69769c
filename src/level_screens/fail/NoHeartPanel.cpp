/*
 * Shows the wait for the next life and lets the player go on by an ad, by a refill for coins, or
 * go home. The time label is kept up by a loop of its own, started in OnStart. Both ways to play
 * on end in PlayLevel.
 */
#include "level_screens/fail/NoHeartPanel.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/AdUnit.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "core/ScreenHelpers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "economy/CoinUseWay.h"
#include "economy/counters/HeartHud.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/base/EnumNames.h"
#include "engine/tasks/Waits.h"
#include "level/GameController.h"

using namespace engine;

ENGINE_COMPONENT(NoHeartPanel);

void NoHeartPanel::OnCreate() {
  BindButton("AdButton", &NoHeartPanel::OnRvBtnClick);
  BindButton("RefillButton", &NoHeartPanel::OnCoinBtnClick);
  _colseBtn = BindButton("CloseBtn", &NoHeartPanel::OnColseBtnClick);
  // Uses the same constant that the refill charges, so the price shown and the price paid agree.
  Part("RefillButton/Price")->Get<Text>()->Content = std::to_string(REFILL_PRICE);
}

void NoHeartPanel::OnStart() {
  Managers::Ads->LogRewardAdEventShow(AdUnit::AddHeart);
  LogLevelEvent("No_lives_dialog_show");
  UpdateTimeLabel();
}

Routine NoHeartPanel::UpdateTimeLabel() {
  const Handle<HeartHud> counter = HeartHud::Current;
  while (true) {
    // Tested on each pass, since the HUD's counter may go while this pop-up stays. With a counter,
    // its text is copied, so both show the same time; without one, the time is worked out here.
    if (counter) {
      UpdateRecoverTime(counter->TimeLabel->Content);
    } else {
      ShowRecoverTime();
    }
    co_await Seconds(1);
  }
}

void NoHeartPanel::ShowRecoverTime() {
  const int seconds = std::max(Managers::Heart->GetRecoverTime(), 0);
  UpdateRecoverTime(TimeUtils::FormatSecondToMS(static_cast<float>(seconds)));
}

// The number of lives is refreshed along with the time, so a life that arrives meanwhile shows
// within about a second.
void NoHeartPanel::UpdateRecoverTime(const std::string& timeStr) {
  const ObjectRef nextLife = Part("BgTips/NextLife");
  nextLife->Find<Text>("Time")->Content = timeStr;
  nextLife->Find<Text>("Life/Text")->Content = std::to_string(Managers::Inventory->GetAmount(InventoryKeys::HEART));
}

Task<> NoHeartPanel::OnRvBtnClick() {
  // No life is added: starting a level needs none.
  const bool isWatched = co_await ChooseAd(AdUnit::AddHeart);
  if (isWatched) PlayLevel();
}

void NoHeartPanel::OnCoinBtnClick() {
  LogLevelEvent("No_lives_dialog_refill");
  // Checked before Choose, so that a visit to the shop doesn't use up the choice and the refill
  // can be pressed again afterwards. Exactly 900 coins are enough.
  if (Managers::Inventory->Coin() < REFILL_PRICE) {
    LogLevelEvent("No_lives_morecoins_show");
    ShowShop("refill_heart");
  } else if (Choose()) {
    Managers::Inventory->Use(InventoryKeys::COIN, REFILL_PRICE, std::string(EnumName(CoinUseWay::BuyHeart)));
    Managers::Heart->FillFullHeart(FillHeartWay::Coin);
    PlayLevel();
  }
}

void NoHeartPanel::PlayLevel() {
  // The scene type alone is not enough: without a live controller there is nothing to replay, and
  // the game scene is entered instead.
  if (ZezozUdozuDivovar::CurSceneType == SceneType::Game && GameController::Current) {
    GameController::Current->Replay();
  } else {
    ZezozUdozuDivovar::EnterGameScene();
  }
  ClosePanel();
}

Task<> NoHeartPanel::OnColseBtnClick() {
  if (!Choose()) co_return;
  LogLevelEvent("No_lives_dialog_close");
  co_await Seconds(0.05f);
  BackToHome();
}

void NoHeartPanel::BackToHome() {
  // The pop-up can also be open at home, where closing it is all that is needed.
  if (ZezozUdozuDivovar::CurSceneType == SceneType::Home) return ClosePanel();
  ZezozUdozuDivovar::EnterHomeScene();
}
