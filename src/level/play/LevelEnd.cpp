/*
 * Carries a level from its last move to what follows. CheckGameOver sends a cleared board to
 * GameOver, which runs once, records the win and plays the closing scene, and a board without a
 * match to GameFail. A fail for want of a move first shows a tip and can still be withdrawn; other
 * fails settle at once, which logs them and opens the fail panel. Revive clears the fail and adds
 * time, while Replay and PlayNext enter the game scene again. A win blocks later fails, but a fail
 * does not block a win.
 */
#include "level/play/LevelEnd.h"

#include "ads/AdManager.h"
#include "ads/AdUnit.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/AnalyticsProperties.h"
#include "backend/analytics/UAEventReporter.h"
#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/device/VibrationManager.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "home/HomeController.h"
#include "level/ShelfScript.h"
#include "level/play/AdaptiveRates.h"
#include "level/play/LevelEvents.h"
#include "level/play/LevelParts.h"
#include "level_screens/LevelRewards.h"
#include "level_screens/ToolManager.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

constexpr int MAX_BOOSTER_LEVEL = 3;
constexpr int REVIVE_SECONDS_AFTER_TIME_OUT = 60;
constexpr int REVIVE_SECONDS_WITH_REFRESH = 30;
/// After more retries than this the level is dealt easier.
constexpr int RETRIES_BEFORE_RELIEF = 2;
constexpr int RELIEF = -20;

/// Between two rows of shelves that leave. Many rows leave faster.
float RowGap(int rows) { return std::max(0.13f - 0.02f * static_cast<float>(std::max(rows - 7, 0)), 0.03f); }

}  // namespace

void LevelEnd::SetGameFail(bool isFail, FailReason reason) {
  _gameFailReason = isFail ? reason : FailReason::NotFail;
  // Each new state starts unsettled. For NoMove that is what makes IsStuck true, until
  // GameFailSettlement runs.
  _isFailSettled = false;
}

void LevelEnd::CheckGameOver() {
  // Halfway through a tool the board may look cleared, or full. The tool asks again when it is through.
  if (Parts().Tools.IsChangingBoard()) return;
  if (Board().IsGameDone()) return GameOver();
  const FailReason reason = Board().IsNoMatch();
  // A complete set still on a front row is about to make room, so the board is not judged as lost
  // yet.
  if (reason != FailReason::NotFail && !HasSetWaiting()) GameFail(reason);
}

bool LevelEnd::HasSetWaiting() const {
  for (int shelf = 0; shelf < Board().ShelfCount(); ++shelf) {
    if (GameData::GetMaxType(Board().Front(shelf)).Y >= GameData::MATCH_SIZE) return true;
  }
  return false;
}

void LevelEnd::GameOver() {
  // Tests and sets the flag in one step, so that a second call cannot record or pay the win again.
  if (std::exchange(_isGameOver, true)) return;
  RecordWin();
  HomeController::OnFinishLevel();
  ShowDonePanel();
}

void LevelEnd::RecordWin() {
  UserDataManager& user = *Managers::UserData;
  user.SetFinishPuzzleCountToday(user.FinishPuzzleCountToday() + 1);
  // Must come before the puzzle index goes up below, since the event takes its level number from
  // that index.
  LevelEvents::LogDoneEvent(_game);
  const int seconds = static_cast<int>(Board().Duration);
  const int totalSeconds = user.GetCount(UserDataKeys::TotalPlayTime) + seconds;
  user.SetInt(UserDataKeys::TotalPlayTime, totalSeconds);
  UAEventReporter::Instance().LogTotalPlayTime(seconds, totalSeconds);

  // Both updates need the fail counts of this level and the one before, which are overwritten
  // further down.
  AdaptiveRates::UpdateTimeRate(Board());
  AdaptiveRates::UpdateGameDifficult();
  const bool hasStreak = Managers::ToolMgr->IsLilyToolEnable();
  // With the streak on, wins take the booster level through 1, 2 and 3, where it stays. A win
  // without it drops the level to 0.
  user.SetBoosterLevel(hasStreak ? std::min(user.BoosterLevel() + 1, MAX_BOOSTER_LEVEL) : 0);

  user.SetCurrentPuzzleIndex(user.CurrentPuzzleIndex() + 1);
  user.SetRetryCount(0);
  // This level's count becomes the previous one before it is cleared. The other way round, 0 would
  // be stored.
  user.SetLastFailCount(user.CurFailCount());
  user.SetCurFailCount(0);
  user.SetCurToolUsed(0);
  user.SetGoldenGameGet(user.GoldenGameGet() + Board().CurGoldenCollectCount);
  user.SetSpinGameGet(user.SpinGameGet() + 1);
}

Task<> LevelEnd::ShowDonePanel() {
  Hud().ShowIceNode(false);
  Hud().FlyTimeStar();
  // Credit first: the player may leave the game during any of what follows. The first level has no panel, and its
  // stars wait for the next one.
  SetAsideStars();
  if (_game.CurLevel != 0) _winPay = LevelRewards::PayWin();
  co_await Seconds(0.4f);
  if (GameUtils::IsSoldOutLevel(_game.CurLevel)) co_await CloseAllShelves();
  co_await PopShelves();
  // Not awaited here, so that the animation loads and plays while the waits and the ad go on. Its
  // object is collected further down, when it is time to fade it.
  const Task<ObjectRef> doneAnim = ShowDoneAnim();
  co_await Seconds(0.9f);
  Managers::Ads->ShowInterstitial(AdUnit::GameFinish);
  co_await Seconds(0.1f);

  PlaySound(AudioEffects::Win);
  PlaySound(AudioEffects::Done);
  _game.HideUI();
  // A set that cleared after the win may have brought more. They wait for the next panel.
  SetAsideStars();
  if (_game.CurLevel == 0) {
    PlayNext();
    co_return;
  }
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::DONE_PANEL, _game.UICanvas());
  co_await Seconds(0.5f);
  const ObjectRef anim = co_await doneAnim;
  co_await tween::Fade(anim->GetOrAdd<CanvasGroup>(), 0, 0.5f);
  // The object may have gone during the fade, so it is tested again.
  if (anim) anim->Destroy();
}

Task<> LevelEnd::CloseAllShelves() {
  for (const auto& [index, shelf] : _game.Shelfs) {
    // The shutters are not awaited one by one: they all start together, and the single wait below
    // covers them.
    if (!shelf->IsSoldOut) shelf->SetSoldOut(0);
  }
  co_await Seconds(0.42f);
}

Task<> LevelEnd::PopShelves() {
  const auto rows = _game.GetSortShelfByHeight();
  for (const std::vector<ShelfView>& row : rows) {
    // Up to seven rows leave 0.13 seconds apart and ten rows 0.07; from twelve rows on the gap
    // stays at 0.03.
    co_await Seconds(RowGap(std::ssize(rows)));
    for (const ShelfView& shelf : row) {
      Sequence(shelf).Append(tween::Scale(shelf->Object(), 1.1f, 0.1f)).Append(tween::Scale(shelf->Object(), 0, 0.2f));
    }
    PlaySound(AudioEffects::LayerPop);
  }
}

Task<ObjectRef> LevelEnd::ShowDoneAnim() {
  const ObjectRef anim = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::DONE_ANIM, _game.UICanvas());
  Managers::Vibration->Vibrate(5);
  PlaySound(AudioEffects::Popper);
  co_return anim;
}

void LevelEnd::SetAsideStars() {
  // StarsWon is a running total, so only the part not yet stored is added: with 12 set aside and
  // 15 won, 3 more go in. This makes repeated calls harmless.
  const int stars = Hud().StarsWon() - _starsSetAside;
  if (stars <= 0) return;
  _starsSetAside += stars;
  UserDataManager& user = *Managers::UserData;
  user.SetGameGetStarCount(user.GameGetStarCount() + stars);
  user.SetStarBoxGameGet(user.StarBoxGameGet() + stars);
}

std::optional<LevelRewards::WinPay> LevelEnd::TakeWinPay() { return std::exchange(_winPay, std::nullopt); }

void LevelEnd::GameFail(FailReason reason) {
  // One fail is counted once, and its first reason stands until the fail is cleared.
  if (IsFailed() || IsWon()) return;
  UserDataManager& user = *Managers::UserData;
  ++Board().FailCount;
  user.SetCurFailCount(user.CurFailCount() + 1);
  user.SetTotalFailed(user.TotalFailed() + 1);
  SetGameFail(true, reason);
  if (reason != FailReason::NoMove) return GameFailSettlement();
  const Handle<LevelEnd> self = this;
  Hud().ShowStuckTip([self] { self->OnFinishStuckTip(); }, [self] { self->OnCloseStuckTip(); });
}

void LevelEnd::OnFinishStuckTip() {
  // Withdraws only a fail that is still open. One that has settled in the meantime stays.
  if (IsStuck()) ClearFail();
}

void LevelEnd::OnCloseStuckTip() {
  if (!IsStuck() || IsWon()) return;
  // The board may have changed while the tip was up, so it is asked again, and the fail settles
  // only if there is still no move.
  if (Board().IsNoMatch() == FailReason::NoMove) return GameFailSettlement();
  ClearFail();
}

void LevelEnd::GameFailSettlement() {
  _isFailSettled = true;
  _game.LogEvent("Game_fail");
  Managers::Analytics->SetUserProperty(AnalyticsUserProperties::TOTAL_FAIL, Managers::UserData->TotalFailed());
  // Goes by the clock and not by the fail reason. AdaptiveRates later reads this count as
  // TimeOuts.
  if (Board().LeftTime <= 0) ++Board().NoTimeFailCount;
  UAEventReporter::Instance().LogFailEvent();
  ShowFailPanel();
}

Task<> LevelEnd::ShowFailPanel() {
  co_await Seconds(0.8f);
  // Touches go on after a fail, and a hint may still be playing: either can win the level yet.
  co_await Until([&] { return !Parts().Tools.IsChangingBoard(); });
  if (IsWon()) co_return;
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FAIL_PANEL, _game.UICanvas()).WaitForCompletion();
}

void LevelEnd::Revive() {
  UserDataManager& user = *Managers::UserData;
  Parts().Touch.IsStart = false;
  ClearFail();
  ++Board().ReviveCount;
  _game.LogEvent("Game_revive");
  user.SetTotalRevive(user.TotalRevive() + 1);
  Managers::Analytics->SetUserProperty(AnalyticsUserProperties::TOTAL_REVIVE, user.TotalRevive());
  // After a time-out, more time is enough to go on. Otherwise the board itself was stuck, so it
  // gets less time but a refresh as well.
  if (Board().LeftTime <= 0) {
    Board().AddTime(REVIVE_SECONDS_AFTER_TIME_OUT);
  } else {
    Board().AddTime(REVIVE_SECONDS_WITH_REFRESH);
    Parts().Tools.DoRefresh(false);
  }
  PlaySound(AudioEffects::Revive);
}

void LevelEnd::Replay() {
  if (Managers::UserData->RetryCount() > RETRIES_BEFORE_RELIEF) Managers::UserData->AddDiffRate(RELIEF);
  ZezozUdozuDivovar::EnterGameScene();
}

void LevelEnd::ReplayWidthAd() {
  Managers::Ads->ShowInterstitial(AdUnit::GameRestart);
  Replay();
}

void LevelEnd::PlayNext() {
  _game.LogEvent("Game_finish_next");
  GameData::ClearCurrent();
  ZezozUdozuDivovar::EnterGameScene();
  Managers::SyncData->UploadIfDirty();
}
