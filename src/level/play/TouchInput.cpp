/*
 * Reads the first touch once a frame and turns it into lifting, dragging and dropping one good.
 * `_curSelectGood` outlives a tap, so that a lifted good can wait for the next touch, while the
 * other flags and the travelled distance describe the touch in progress. A short touch on a good
 * lifts it or puts it back. A drag, or a touch beside the goods while one is lifted, ends in Drop,
 * which changes the board. Deselect then settles the object, and matches and the end of the game
 * are checked last.
 */
#include "level/play/TouchInput.h"

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointers.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/play/LevelParts.h"

using namespace engine;

namespace {

constexpr float RAY_LENGTH = 300;
/// In pixels. A shorter way is still a tap.
constexpr float DRAG_THRESHOLD = 10;
/// A little less than the slots are apart, which favours the outer two.
constexpr float SLOT_SEARCH_WIDTH = 1.7f;
constexpr float LIFTED_SCALE = 1.1f;
/// The least that is left of a level, in goods, for an ad break to be worth it.
constexpr int AD_BREAK_MIN_GOODS = 4;

bool IsPointerOverSceneObject(int fingerId) { return Pointers::IsOverUi(fingerId); }

}  // namespace

void TouchInput::HandleTouchEvent() {
  if (Parts().Tools.IsRefreshing()) return;
  if (Input::TouchCount() == 0) {
    // The finger left while a pop-up held the level still.
    if (IsHolding()) Deselect(_curSelectGood);
    return;
  }
  const Touch& touch = Input::GetTouch(0);
  if (touch.Phase == TouchPhase::Began) OnTouchBegan(touch);
  if (touch.Phase == TouchPhase::Moved) OnTouchMoved(touch);
  if (touch.IsOver()) OnTouchEnded(touch);
}

void TouchInput::OnTouchBegan(const Touch& touch) {
  if (IsPointerOverSceneObject(touch.FingerId)) return;
  // Still holding here means that the end of the previous touch was not handled, so that good is
  // put back first.
  if (IsHolding()) Deselect(_curSelectGood);
  _isMoved = false;
  _moveDelta = 0;

  const GoodView good = PickableAt(touch.Position);
  _isDrag = static_cast<bool>(good);
  // Compared before the selection is replaced below. Without the null check, a touch on nothing
  // while nothing is lifted would count as the same good.
  _isSelectSame = good && good == _curSelectGood;
  // A lifted good stays selected, so that the end of this touch can send it to a shelf.
  if (!good) return;
  IsStart = true;
  // Has to come before the assignment, because Deselect ignores a good that is not the selected
  // one.
  if (!_isSelectSame) Deselect(_curSelectGood);
  _curSelectGood = good;
}

void TouchInput::OnTouchMoved(const Touch& touch) {
  // Adds up the way travelled, not the distance from the start: 6 pixels right and 5 back make 11,
  // which is a drag.
  _moveDelta += std::abs(touch.Delta.x) + std::abs(touch.Delta.y);
  if (!_curSelectGood || _moveDelta <= DRAG_THRESHOLD) return;
  _finger = touch.Position;
  if (!_isMoved) StartDrag();
  AdjustMovedGoodPos();
}

// Only the jump into the hand is eased. After that the good keeps up with the finger in the same frame.
void TouchInput::StartDrag() {
  _isMoved = true;
  SetGoodSelected(_curSelectGood, true, false, false);
  const Vec3 start = _curSelectGood->Object()->Position();
  // With no lag the good is put at its final place, just to measure the gap to where it was.
  // OnTouchMoved places it again in the same call with the lag set, so the jump does not show. A
  // gap of -3 shrinks to -1.5 half way through the tween and then to 0.
  _lag = Vec3(0);
  AdjustMovedGoodPos();
  const Vec3 gap = start - _curSelectGood->Object()->Position();
  _lag = gap;
  _curSelectGood->MoveBy(tween::Value(this, 1, 0, 0.06f, [this, gap](float left) {
    _lag = gap * left;
    AdjustMovedGoodPos();
  }));
}

void TouchInput::AdjustMovedGoodPos() {
  // The tween from StartDrag calls this as well, when the good may have been let go.
  if (!_curSelectGood) return;
  // A short good sits low in its frame, and is lifted more to be held at the same point.
  const auto shortness = static_cast<float>(2 - Managers::Config->GetRorivHeight(_curSelectGood->Type));
  const Ray ray = _game.MainCamera()->ScreenPointToRay(_finger);
  // Follows the ray to the plane at SELECTED_Z. With an origin at z = -20, a direction of 0.5 in z
  // and a plane at -5, the factor is 30.
  const Vec3 underFinger = ray.Origin + ray.Direction * ((GameController::SELECTED_Z - ray.Origin.z) / ray.Direction.z);
  // A height of 2 gives a lift of 0.2, and a height of 1 gives 0.7.
  _curSelectGood->Object()->SetPosition(underFinger + Vec3(0, 0.2f + shortness * 0.5f, 0) + _lag);
}

void TouchInput::OnTouchEnded(const Touch& touch) {
  // A copy, because Deselect clears the member.
  const GoodView good = _curSelectGood;
  if (!good) return;

  std::vector<int> changed;
  if (_isDrag && !_isMoved) {
    // The first tap lifts the good, and a second one on it eases it back to its slot.
    SetGoodSelected(good, !_isSelectSame, true, true);
    if (_isSelectSame) _curSelectGood = nullptr;
  } else {
    // The board changes before Deselect sends the object to its shelf. When Drop refuses, the list
    // is empty and the good simply goes back.
    changed = Drop(touch.Position);
    Deselect(good);
  }
  _isDrag = false;

  for (const int shelf : changed) {
    const bool hasMatched = _game.CheckMatch(shelf, false);
    if (hasMatched && Board().LeftRoriv >= AD_BREAK_MIN_GOODS && !Board().IsGameFail()) Parts().Ads.ShowAdBreak();
  }
  _game.CheckGameOver();
}

std::vector<int> TouchInput::Drop(Vec2 finger) {
  const GoodView good = _curSelectGood;
  // A flick may end before the good has caught up with the finger.
  const Vec3 aim = _isDrag ? good->Object()->Position() - _lag : AtDepthOfGood(finger);
  // Looks for the shelf behind the held good, which hangs a little above the finger, by casting a
  // new ray through that point of the screen.
  const ObjectRef hit = ObjectAt(_game.MainCamera()->WorldToScreenPoint(aim), Layers::Mask(ShelfScript::LAYER));
  const ShelfView shelf = hit ? hit->Get<ShelfScript>() : nullptr;
  if (!shelf || !TakesDrops(*shelf)) return {};

  const int slot = GetCurShelfNearPos(shelf->Index, aim.x);
  Board().MoveGoodToShelf(good->Data, shelf->Index, slot, GoodData::FRONT_LINE, true);
  // A move between shelves changes both, so the one left behind is checked too, after the target.
  if (shelf->Index == good->ShelfIndex) return {shelf->Index};
  return {shelf->Index, good->ShelfIndex};
}

void TouchInput::Deselect(GoodView good) {
  if (!good || good != _curSelectGood) return;
  _curSelectGood = nullptr;
  _isMoved = false;
  _game.MoveGoodToShelf(good);
  // The call above already takes care of the position, so only the look is reset here.
  SetGoodSelected(good, false, false, false);
}

// A tap passes `isResetPos` and `isClickSelect`, so the good stays on its shelf and only comes
// forward. A drag passes neither, as the finger sets the position.
void TouchInput::SetGoodSelected(GoodView good, bool isSelect, bool isResetPos, bool isClickSelect) {
  const ObjectRef object = good->Object();
  good->SetShadow(true, isSelect);
  GameUtils::SetRorivOutline(object, isSelect);
  good->ScaleBy(tween::Scale(object, isSelect ? LIFTED_SCALE : 1, 0.1f));
  // A dragged good leaves its shelf, so that a belt does not carry it off.
  if (isSelect && !isClickSelect) object->SetParent(_game.ColsetRoot, true);
  if (!isResetPos) return;
  Vec3 place = good->SlotPosition();
  if (isSelect) place.z = GameController::SELECTED_Z;
  good->MoveBy(tween::LocalMove(object, place, 0.15f));
}

GoodView TouchInput::PickableAt(Vec2 point) const {
  const ObjectRef hit = ObjectAt(point, Layers::Mask(GoodScript::LAYER, GoodScript::TOP_LAYER));
  const GoodView good = hit ? hit->Get<GoodScript>() : nullptr;
  return good && IsPickable(*good) ? good : nullptr;
}

bool TouchInput::IsPickable(const GoodScript& good) const {
  // During a guide, goods on the ordinary layer cannot be picked, which leaves those on the top
  // layer.
  const bool isLeftOutByGuide = _game.IsGuideing && good.Object()->Layer == Layers::Named(GoodScript::LAYER);
  return good.CanTouch && !_game.IsLockedShelf(good.ShelfIndex) && !isLeftOutByGuide;
}

bool TouchInput::TakesDrops(const ShelfScript& shelf) const {
  return !Board().IsShelfFull(shelf.Index) && !shelf.IsLocked() && shelf.CanTouch && !shelf.IsSoldOut;
}

int TouchInput::GetCurShelfNearPos(int index, float posX) const {
  const ShelfScript& shelf = *_game.Shelfs.at(index);
  const float leftEdge = shelf.Object()->Position().x - static_cast<float>(shelf.Width) * SLOT_SEARCH_WIDTH / 2;
  // A shelf of width 3 at x = 0 has its left edge at -2.55, so x = 0.9 gives 3.45 / 1.7 and slot
  // 2. Points beyond either end are clamped to the outer slots.
  return std::clamp(static_cast<int>((posX - leftEdge) / SLOT_SEARCH_WIDTH), 0, shelf.Width - 1);
}

ObjectRef TouchInput::ObjectAt(Vec2 point, LayerMask layers) const {
  const auto hit = BoxCollider::Raycast(_game.MainCamera()->ScreenPointToRay(point), RAY_LENGTH, layers);
  return hit ? hit->Object : nullptr;
}

Vec3 TouchInput::AtDepthOfGood(Vec2 point) const {
  const Camera& camera = *_game.MainCamera();
  return camera.ScreenToWorldPoint({point, camera.WorldToScreenPoint(_curSelectGood->Object()->Position()).z});
}
