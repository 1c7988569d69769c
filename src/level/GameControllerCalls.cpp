// What the screens ask of the controller, passed on to the part of the level or of the HUD that does it.

#include "board/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "level/GameController.h"
#include "level/play/LevelParts.h"
#include "level_screens/hud/ToolCell.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

bool GameController::IsStart() const { return _parts->Touch.IsStart; }
// True for a won level and not for a lost one, which `IsGameFail` reports. A caller that wants to
// know whether play has ended has to ask both.
bool GameController::IsGmaOver() const { return _parts->End.IsWon(); }
bool GameController::IsGameFail() const { return _parts->End.IsFailed(); }

int GameController::Combo() const { return _parts->Combo.Count(); }
float GameController::ComboTime() const { return _parts->Combo.TimeLeft(); }
// Worked out from the present count on each call, so the interval changes as soon as the combo
// does.
int GameController::GetComboInterval() const { return ComboChain::IntervalFor(Combo()); }
SpriteRef GameController::GetComboImg(int index) const { return _parts->Combo.GetComboImg(index); }

bool GameController::CanUseTool() const { return _parts->Tools.CanUseTool(); }
void GameController::UseHint() { _parts->Tools.UseHint(); }
void GameController::UseRefresh() { _parts->Tools.UseRefresh(); }
void GameController::UseMoreTime() { _parts->Tools.UseMoreTime(); }

// The `+ 1` turns `CurLevel` into the number that the unlock levels are compared with. For an
// unlock level of 5, a `CurLevel` of 3 gives 4 and the tool stays locked, while 4 gives 5 and
// opens it. The next two checks count the same way.
bool GameController::IsHintUnlock() const { return CurLevel + 1 >= ConfigManager::TOOL_HINT_UNLOCK_LEVEL; }
bool GameController::IsMoreTimeUnlock() const { return CurLevel + 1 >= ConfigManager::TOOL_MORE_TIME_UNLOCK_LEVEL; }
bool GameController::IsRefreshUnlock() const { return CurLevel + 1 >= ConfigManager::TOOL_REFRESH_UNLOCK_LEVEL; }

Handle<ToolCell> GameController::GetHintBtn() const { return _canvasSc->HintBtn(); }
Handle<ToolCell> GameController::GetRefreshBtn() const { return _canvasSc->RefreshBtn(); }
Handle<ToolCell> GameController::GetMoreTimeBtn() const { return _canvasSc->MoreTimeBtn(); }
ObjectRef GameController::GetToolsNode() const { return _canvasSc->ToolsNode(); }
void GameController::UpdateTools() { _canvasSc->UpdateTools(); }
void GameController::HideUI() { _canvasSc->HideUI(); }

void GameController::ShowBuyToolAnim(ToolType type, Vec3 position, std::function<void()> callback) {
  _canvasSc->ShowBuyToolAnim(type, position, std::move(callback));
}

void GameController::StopSpecialAudios() {
  // The sound in question sits on the more-time button itself, so the HUD and that button must
  // exist when this is called. A button without an `AudioSource`, or with one that is silent, is
  // left alone.
  const Handle<AudioSource> source = GetMoreTimeBtn()->Get<AudioSource>();
  if (source && source->IsPlaying()) source->Stop();
}

void GameController::PlayBoosterRocketAnim(int count, bool isLily, bool onlyOne) {
  _parts->Boosters.PlayBoosterRocketAnim(count, isLily, onlyOne);
}

void GameController::PlayBoosterClockAnim(int seconds, bool isLily, bool onlyOne) {
  _parts->Boosters.PlayBoosterClockAnim(seconds, isLily, onlyOne);
}

bool GameController::CheckMatch(int shelfIndex, bool isMove) { return _parts->Matches.CheckMatch(shelfIndex, isMove); }
void GameController::CheckGameOver() { _parts->End.CheckGameOver(); }
void GameController::GameOver() { _parts->End.GameOver(); }
void GameController::GameFail(FailReason reason) { _parts->End.GameFail(reason); }
void GameController::Revive() { _parts->End.Revive(); }
void GameController::Replay() { _parts->End.Replay(); }
void GameController::ReplayWidthAd() { _parts->End.ReplayWidthAd(); }
void GameController::PlayNext() { _parts->End.PlayNext(); }
std::optional<LevelRewards::WinPay> GameController::TakeWinPay() { return _parts->End.TakeWinPay(); }

void GameController::StartAI() { _parts->Ai.StartAI(); }

// The goods go first, so that `GameOver` runs with both rows empty. `DestroyAllRoriv` also drops
// the back-row refills still waiting, which would otherwise put new views on the shelves after the
// win.
void GameController::CheatWin() {
  DestroyAllRoriv();
  GameOver();
}
