/*
 * Leads the player through two drags on the first level. Guide loads the hand, finds the two
 * goods, locks the board and subscribes to moves and matches. From then on events drive it: a move
 * may aim the hand again, the first match switches to the second target, and the second match ends
 * the tutorial.
 */
#include "level_screens/guide/GuideNovice.h"

#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level_screens/guide/GuideManager.h"
#include "level_screens/guide/HandCom.h"

using namespace engine;

namespace {

constexpr int START_SHELF = 0;
constexpr int FIRST_GOAL_SHELF = 1;
constexpr int SECOND_GOAL_SHELF = 3;
/// From the foot of a good, or the floor of a shelf, to where a finger would be.
constexpr Vec3 GRIP{0, 1.3f, 0};

}  // namespace

Task<> GuideNovice::Guide() {
  _game = GameController::Current;
  _handCom = co_await AddressableUtils::Open<HandCom>(ResourceUtils::GUIDE_HAND, _game->UICanvas());
  _handCom->InitHand();

  const GoodList& row = _game->Data->Front(START_SHELF);
  if (row.size() >= 2) {
    _targetGoodOne = _game->FindRorivByData(row[0], /*isFront=*/true);
    _targetGoodTwo = _game->FindRorivByData(row[1], /*isFront=*/true);
  }
  // Tested before the board is locked, so a board without both goods stays playable.
  if (!_targetGoodOne || !_targetGoodTwo) co_return OnGuideFinish();

  GuideManager::Current->SetRorivTouch(false);
  _game->GoodMoveEvent.Add(this, &GuideNovice::RefreshStage);
  _game->MatchEvent.Add(this, &GuideNovice::ChangeGuideStage);
  SetTarget();
}

void GuideNovice::SetTarget() {
  const GoodView target = Target();
  const auto goal = _game->Shelfs.find(_noviceGuideStage == 1 ? FIRST_GOAL_SHELF : SECOND_GOAL_SHELF);
  // A missing target or shelf ends the tutorial, since the player would otherwise face a locked
  // board with nothing to drag.
  if (!target || goal == _game->Shelfs.end()) return OnGuideFinish();

  target->CanTouch = true;
  _recordGoodPos = target->Object()->Position();
  // The hand was opened under the canvas, so world places are turned into canvas positions.
  const auto onCanvas = [this](Vec3 place) { return Utils::ConvertWorldPosToUIPos(place + GRIP, _game->UICanvas()); };
  _handCom->SetHandGuideLocalMove(onCanvas(_recordGoodPos), onCanvas(goal->second->Object()->Position()));
}

void GuideNovice::RefreshStage() {
  if (!Target() || HasMoved(Target()->Object(), _recordGoodPos)) SetTarget();
}

void GuideNovice::ChangeGuideStage() {
  if (_noviceGuideStage == 2) return OnGuideFinish();
  _noviceGuideStage = 2;
  SetTarget();
}

void GuideNovice::OnGuideFinish() {
  _game->GoodMoveEvent.Remove(this);
  _game->MatchEvent.Remove(this);
  if (_handCom) _handCom->Object()->Destroy();
  GuideBase::OnGuideFinish();
}
