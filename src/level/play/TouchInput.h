#pragma once

#include "engine/input/Touch.h"
#include "engine/render/BoxCollider.h"
#include "level/play/LevelPart.h"

/// Turns the first finger into moves: a good is dragged to a shelf, or lifted by one tap and sent off by the next.
class TouchInput : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Whether a good has been picked.
  bool IsStart = false;

  /// Once a frame.
  void HandleTouchEvent();
  /// The good that is lifted or dragged.
  GoodView Selected() const { return _curSelectGood; }
  /// Lets go of the good, if it is the selected one, without moving it on the board.
  void Deselect(GoodView good);
  /// The good that a touch at this screen point would pick.
  GoodView PickableAt(engine::Vec2 point) const;
  bool IsPickable(const GoodScript& good) const;
  bool TakesDrops(const ShelfScript& shelf) const;
  int GetCurShelfNearPos(int index, float posX) const;

 private:
  void OnTouchBegan(const engine::Touch& touch);
  void OnTouchMoved(const engine::Touch& touch);
  void OnTouchEnded(const engine::Touch& touch);
  /// Whether the selected good is in the hand, and not merely lifted.
  bool IsHolding() const { return _isDrag || _isMoved; }
  void StartDrag();
  void AdjustMovedGoodPos();
  /// Moves the selected good on the board, if it was let go over a shelf. Gives the shelves that this may have changed.
  std::vector<int> Drop(engine::Vec2 finger);
  void SetGoodSelected(GoodView good, bool isSelect, bool isResetPos, bool isClickSelect);
  engine::ObjectRef ObjectAt(engine::Vec2 point, engine::LayerMask layers) const;
  /// The point of the world that is seen at a screen point, as far away as the selected good.
  engine::Vec3 AtDepthOfGood(engine::Vec2 point) const;

  GoodView _curSelectGood;
  /// Whether this touch began on a good, has travelled far enough to drag it, and began on one that was lifted already.
  bool _isDrag = false;
  bool _isMoved = false;
  bool _isSelectSame = false;
  /// In pixels.
  float _moveDelta = 0;
  engine::Vec2 _finger{0};
  /// How far a good that was just grabbed still is from its place under the finger.
  engine::Vec3 _lag{0};
};
