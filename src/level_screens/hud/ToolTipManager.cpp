/*
 * Runs two countdowns, one for the hint and refresh buttons and one for more time, and makes a
 * button jump when its countdown ends. Matches and used tools push the countdowns back through
 * events. OnUpdate does the counting.
 */
#include "level_screens/hud/ToolTipManager.h"

#include "Tovu/panels/Panel.h"
#include "board/GameData.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "level/GameController.h"
#include "level_screens/hud/ToolCell.h"

using namespace engine;

namespace {

/// With fewer free front slots a refresh helps more than a hint.
constexpr int MIN_SPACE_FOR_HINT = 3;
constexpr int LAST_MINUTE = 60;

constexpr float JUMP_HEIGHT = 50;
constexpr int JUMPS = 2;
constexpr float JUMP_SECONDS = 0.7f;

/// True in the frame in which a running countdown ends.
bool RunsOut(float& countdown) { return countdown > 0 && (countdown -= Time::Delta) <= 0; }

}  // namespace

void ToolTipManager::OnStart() {
  _game = GameController::Current;
  _game->MatchEvent.Add(this, &ToolTipManager::ResetHintIntervalTime);
  _game->HintUseEvent.Add(this, &ToolTipManager::ResetHintIntervalTime);
  _game->MoreTimeUseEvent.Add(this, &ToolTipManager::ResetMoreTimeIntervalTime);
  ResetTips();
}

void ToolTipManager::OnUpdate() {
  // Both countdowns stand still here and go on later from where they stopped.
  if (!_game->IsStart() || _game->ExTime > 0 || Panel::ShowingCount > 0) return;
  if (_game->IsGmaOver() || _game->IsGameFail()) return CloseTip();
  if (RunsOut(_tipHintAndRefreshCountDown)) HandleHintAndRefreshTip();
  if (RunsOut(_tipMoreTimeCountDown)) HandleMoreTimeTip();
}

void ToolTipManager::HandleHintAndRefreshTip() {
  _tipHintAndRefreshCountDown = HINT_USE_TIP_TIME_2;
  // With 3 free slots the hint button jumps, with 2 the refresh button.
  OpenTip(_game->Data->GetFrontShelfSpace() >= MIN_SPACE_FOR_HINT ? _game->GetHintBtn() : _game->GetRefreshBtn());
}

void ToolTipManager::HandleMoreTimeTip() {
  // Stops outside callers from repeating the tip within 20 seconds. From OnUpdate the countdown
  // has just run out, so the test passes.
  if (_tipMoreTimeCountDown > 0) return;
  _tipMoreTimeCountDown = MORETIME_USE_TIP_TIME;
  OpenTip(_game->GetMoreTimeBtn());
}

void ToolTipManager::ResetMoreTimeIntervalTime() {
  // With 61 seconds left nothing changes, with 60 the wait starts anew.
  if (_game->Data->LeftTime <= LAST_MINUTE) _tipMoreTimeCountDown = MORETIME_USE_TIP_TIME;
}

void ToolTipManager::ResetTips() {
  _tipHintAndRefreshCountDown = HINT_USE_TIP_TIME_2;
  // Zero means stopped: this countdown waits for HandleMoreTimeTip or a late use of the tool to
  // start it.
  _tipMoreTimeCountDown = 0;
}

void ToolTipManager::OpenTip(Handle<ToolCell> tool) {
  const ObjectRef button = tool->Object();
  // A button that is lifted for use would come down in the wrong place.
  if (button->LocalPosition().y != 0) return;
  // Four loops of 0.35 seconds make two jumps. The even number brings the button back down.
  tween::LocalMoveY(button, JUMP_HEIGHT, JUMP_SECONDS / 2).SetLoops(2 * JUMPS, LoopType::Yoyo);
}
