#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

/// A finger on a canvas. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int FingerId = 0;
  Vec2 Position{0};
  /// Movement in this frame.
  Vec2 Delta{0};
  Vec2 PressPosition{0};
  /// The press ends without a click: it has turned into a drag of something else, or the window was lost.
  bool Canceled = false;
};

// A component derives from these as well as from `Component`. A touch goes up the tree from what it hit to the first
// object with such a handler, and there to all of them that are running. The rectangle of a scroll view, or of an
// object that takes presses, takes touches even without a graphic.

/// Hears of a finger coming down and going up.
class PressHandler {
 public:
  /// When false, presses go on to the objects above, as if this were not there.
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, if the finger is still on the object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// How much a handler wants a drag.
enum class DragInterest { None, IfNobodyElse, Wanted };

/// Hears of a finger that has moved a little way, and of the wheel.
class DragHandler {
 public:
  /// Asked with the way the finger has come; an object is as keen as the least keen of its handlers.
  virtual DragInterest InterestIn(Vec2 /*travel*/) const { return DragInterest::Wanted; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Answers whether it used the turn; if not, the objects above are asked.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
