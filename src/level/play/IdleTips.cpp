/*
 * Once the idle time is up, picks the front goods of one type and swings them in depth until
 * StopTipsRoriv sends them back. _unMoveInterval serves as the idle clock before a tip and as the
 * phase of the swing during one.
 */
#include "level/play/IdleTips.h"

#include "board/GameData.h"
#include "engine/base/Time.h"
#include "level/GoodScript.h"
#include "level/play/LevelParts.h"

void IdleTips::Update() {
  if (_game.CurLevel >= TIPS_COLSE_LEVEL) return;
  if (OnTipRoriv.empty() && _unMoveInterval >= TIPS_INTERVAL) {
    TryShowTip();
    _unMoveInterval = 0;
    return;
  }
  _unMoveInterval += engine::Time::Delta;
  UpdateTipsGood();
}

void IdleTips::TryShowTip() {
  const int type = Board().GetFrontTipType();
  for (const GoodView& good : _game.FrontRoriv) {
    if (good->Type == type) OnTipRoriv.push_back(good);
  }
}

void IdleTips::UpdateTipsGood() {
  constexpr float REACH = 0.85f, RADIANS_PER_SECOND = 6;
  // Adding 1 keeps the swing on one side, between FRONT_Z and 1.7 below it.
  const float depth = GameController::FRONT_Z - REACH * (std::sin(RADIANS_PER_SECOND * _unMoveInterval) + 1);
  for (const GoodView& good : OnTipRoriv) {
    if (good != Parts().Touch.Selected()) good->Object()->Z = depth;
  }
}

void IdleTips::StopTipsRoriv() {
  // The list is emptied before the goods are sent back.
  for (const GoodView& good : std::exchange(OnTipRoriv, {})) {
    if (good != Parts().Touch.Selected()) _game.MoveGoodToShelf(good);
  }
  _unMoveInterval = 0;
}
