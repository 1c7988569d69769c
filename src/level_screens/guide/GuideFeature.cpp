/*
 * Teaches a featured kind of good by moving a hand from one good to the place beside another. The
 * HUD is switched off at once; after the opening, the panel and the hand are loaded and the goods
 * are looked up. From then on the game's events drive it: a moved good may redraw the hand's path,
 * and a match of the target kind marks the tutorial done. Each way out runs through OnGuideFinish,
 * which takes the setup back.
 */
#include "level_screens/guide/GuideFeature.h"

#include "board/GameData.h"
#include "board/GoodData.h"
#include "core/ScreenHelpers.h"
#include "engine/render/Layers.h"
#include "engine/tasks/Waits.h"
#include "level/GoodCollection.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level_screens/guide/FeatureGuide.h"
#include "level_screens/guide/HandCom.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

/// The good is dragged from the first slot of one shelf to the right of the second slot of another.
constexpr int START_SHELF = 5;
constexpr int START_SLOT = 0;
constexpr int GOAL_SHELF = 4;
constexpr int BESIDE_GOAL_SLOT = 1;
constexpr float SLOT_WIDTH = 1.85f;

constexpr float HAND_Z = -7;
constexpr float PANEL_BELOW_SHELF = 150;

bool StandsAt(const GoodData& good, int shelf, int slot) { return good.ShelfIndex == shelf && good.ShelfPos == slot; }

// Walks the whole tree below the object, since each child carries a layer of its own.
void SetLayer(ObjectRef object, int layer) {
  object->Layer = layer;
  for (const ObjectRef& child : object->Children()) SetLayer(child, layer);
}

}  // namespace

void GuideFeature::StartGuide() {
  _game = GameController::Current;
  SetUI(false);
  Guide();
}

Task<> GuideFeature::Guide() {
  co_await WaitForOpening();
  _featureGuide = co_await AddressableUtils::Open<FeatureGuide>(ResourceUtils::FEATURE_GUIDE, _game->UICanvas());
  _handCom3D = co_await AddressableUtils::Open<HandCom>(ResourceUtils::GUIDE_HAND_3D, _game->GameRoot);
  // Only now, since the opening's rockets may have taken goods away.
  if (!FindRoriv()) co_return OnGuideFinish();

  // Subscribed once the goods are found, because both handlers rely on them.
  _game->MatchEvent.Add(this, &GuideFeature::StopGuide);
  _game->GoodMoveEvent.Add(this, &GuideFeature::RefreshGuide);
  ShowPanel();
  RaiseRoriv();
  ResetHandTrail();
}

Task<> GuideFeature::WaitForOpening() {
  const Promise<> goldenBarShown;
  // Subscribed before the wait for the clock, as the bar's animation may end during it. The
  // promise is then already resolved, and the wait below passes at once.
  _game->GoldenCollection->AnimFinishEvent.Add(this, [goldenBarShown] { goldenBarShown.Resolve(); });
  co_await Until([this] { return _game->IsTimeStart(); });
  if (!_game->Data->GoldenList.empty()) co_await goldenBarShown.GetTask();
  co_await Seconds(_delay);
}

// Collects the front goods of the first featured kind and picks out the one to drag and the one
// beside the goal. Fails if either is missing or if there are too few in front for a match.
bool GuideFeature::FindRoriv() {
  const std::vector<int>& kinds = FeaturedKinds(*_game->Data);
  if (kinds.empty()) return false;
  _targetId = kinds.front();
  for (const GoodView& good : _game->FrontRoriv) {
    if (!good || good->Type != _targetId) continue;
    _startGoodList.push_back(good);
    if (StandsAt(*good->Data, START_SHELF, START_SLOT)) _startGood = good;
    if (StandsAt(*good->Data, GOAL_SHELF, BESIDE_GOAL_SLOT)) _endGood = good;
  }
  return _startGood && _endGood && std::ssize(_startGoodList) >= GameData::MATCH_SIZE;
}

void GuideFeature::SetUI(bool isShow) {
  _game->UIScript()->ToolsNode()->SetActive(isShow);
  _game->UIScript()->CanTouch = isShow;
}

void GuideFeature::ShowPanel() {
  const Vec3 shelf = _game->Shelfs.at(GOAL_SHELF)->Object()->Position();
  _featureGuide->SetContentLocal(_textKey);
  // A shelf at a UI height of 400 puts the panel at 250.
  _featureGuide->SetBgPosY(Utils::ConvertWorldPosToUIPos(shelf, _game->UICanvas()).y - PANEL_BELOW_SHELF);
  _featureGuide->FadeIn();
}

void GuideFeature::RaiseRoriv() {
  for (const GoodView& good : _startGoodList) {
    SetLayer(good->Object(), Layers::Named(GoodScript::TOP_LAYER));
    // All goods of the kind are raised, but of these only the one to drag takes touches.
    good->CanTouch = good == _startGood;
  }
}

void GuideFeature::ResetHandTrail() {
  _recordPos = _startGood->Object()->Position();
  const Vec3 beside = _endGood->Object()->Position();
  // The hand ends one slot to the right of the goal's good: with that good at x = 2, it goes to
  // 3.85.
  _handCom3D->SetHandGuideMove({_recordPos.x, _recordPos.y, HAND_Z}, {beside.x + SLOT_WIDTH, beside.y, HAND_Z});
}

void GuideFeature::RefreshGuide() {
  // If either good is gone, the tutorial ends without being marked as done. A start good still in
  // its place leaves the hand's movement undisturbed.
  if (!_startGood || !_endGood) return OnGuideFinish();
  if (HasMoved(_startGood->Object(), _recordPos)) ResetHandTrail();
}

void GuideFeature::StopGuide(const GoodViews& matched, Vec3) {
  if (matched.empty() || matched.front()->Type != _targetId) return;
  // Marked first, because the next call tells the manager, which owns this tutorial, that it is
  // over.
  MarkDone(*_game->Data);
  OnGuideFinish();
}

void GuideFeature::OnGuideFinish() {
  _game->MatchEvent.Remove(this);
  _game->GoodMoveEvent.Remove(this);
  // The panel may be gone already, since its close button destroys it.
  if (_featureGuide) _featureGuide->Object()->Destroy();
  if (_handCom3D) _handCom3D->Object()->Destroy();
  SetUI(true);
  // Comes last, after the steps that still need this object's members, as the manager may let go
  // of the tutorial here.
  GuideBase::OnGuideFinish();
}
