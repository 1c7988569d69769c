/*
 * Moves the content's anchored position in answer to drags, wheel turns and its own momentum.
 * While a finger drags, `OnDrag` places the content and `OnLateUpdate` only measures its speed;
 * afterwards `Coast` carries that speed on, axis by axis, and brings the content back into its
 * resting range. `RestRange` is worked out anew for each use, so changes in size take effect at
 * once. Listeners are told at the end of the late update, by comparison with the position and size
 * last recorded.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Rates are per second: in 1 / rate seconds, a quantity falls by a factor of e.
constexpr float GLIDE_RATE = 2.4f;
constexpr float SPRING_RATE = 16;
constexpr float WHEEL_RATE = 18;
constexpr float SPEED_SMOOTHING_RATE = 24;

// In canvas units, and units per second.
constexpr float WHEEL_STEP = 130;
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.25f;
constexpr float CATCH_SPEED = 200;
constexpr float ROUNDING_ERROR = 0.005f;

constexpr float RUBBER_STIFFNESS = 0.55f;

/// How far the content follows a pull beyond its end: less and less, and never by more than the view.
float Stretched(float pull, float view) {
  // For a view of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35.5. An empty view would
  // divide by zero.
  if (view <= 0) return 0;
  return std::copysign(view * (1 - 1 / (std::abs(pull) * RUBBER_STIFFNESS / view + 1)), pull);
}

/// The pull that gives this stretch.
float Unstretched(float stretch, float view) {
  // No finite pull stretches as far as the view, so such a value is returned as it is.
  if (std::abs(stretch) >= view) return stretch;
  return stretch * view / (view - std::abs(stretch)) / RUBBER_STIFFNESS;
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& fields) {
  fields("Viewport", Viewport);
  fields("Content", Content);
  fields("Horizontal", Horizontal);
  fields("Vertical", Vertical);
  fields("Inertia", Inertia);
  fields("Elastic", Elastic);
  // What stands beside or below this may be created first, and looks for the content.
  OnCreate();
}

// Fills only what is still empty, so it can run from `Bind` and again later without replacing a
// reference.
void ScrollView::OnCreate() {
  if (!Viewport) Viewport = Find("Viewport") ? Find("Viewport") : Object();
  if (!Content) Content = Viewport->Find("Content");
}

void ScrollView::OnDisable() {
  // Drag events that still arrive from the same finger are then ignored until the next
  // `OnBeginDrag`.
  _dragging = false;
  StopMovement();
}

// `Most` aligns the content's lower left corner with the view's, `Least` the upper right ones.
// Content 300 wide in a view of 100 has 200 between them. Smaller content is treated as if it were
// as large as the view, which leaves a single position, set by the pivot.
ScrollView::Range ScrollView::RestRange() const {
  const Rect view = Viewport->LocalRect();
  const Vec2 size = glm::max(Content->Size() * Vec2(Content->Scale), view.Size());
  const Vec2 corner = Vec2(Content->LocalPosition()) - size * Content->Pivot;
  const Vec2 most = Content->AnchoredPosition + view.Min() - corner;
  return {most - (size - view.Size()), most};
}

Vec2 ScrollView::NormalizedPosition() const {
  const auto [least, most] = RestRange();
  Vec2 position(0);
  for (int axis = 0; axis < 2; ++axis) {
    // Runs against the anchored position: between -200 and 0, a position of -50 gives 0.25.
    // Content pulled past an end gives values outside 0 to 1, and an axis without room stays at 0.
    if (most[axis] > least[axis]) position[axis] = (most - Content->AnchoredPosition)[axis] / (most - least)[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  const auto [least, most] = RestRange();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) Content->AnchoredPosition[axis] = Lerp(most[axis], least[axis], position[axis]);
  }
}

void ScrollView::StopMovement() { _velocity = _wheelTravel = Vec2(0); }

bool ScrollView::Catch() {
  const bool wasFast = glm::length(_velocity) > CATCH_SPEED;
  StopMovement();
  return wasFast;
}

// Only the longer axis of the travel counts, and a tie is vertical. A drag across the list's
// direction is left to an ancestor that wants it.
DragInterest ScrollView::InterestIn(Vec2 travel) const {
  if (!Content || (!Horizontal && !Vertical)) return DragInterest::None;
  return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1) ? DragInterest::Wanted : DragInterest::IfNobodyElse;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  StopMovement();
  // The finger's place before this frame's movement. The `OnDrag` that follows with the same event
  // then moves the content by that step, not by the whole threshold.
  _grabPoint = Canvas::ScreenToLocal(*Viewport, event.Position - event.Delta);
  _lastPosition = Content->AnchoredPosition;
  _grabPosition = RestRange().Clamp(_lastPosition);
  for (int axis = 0; axis < 2; ++axis) {
    // Content caught while stretched is converted back to the pull behind it, or the next `OnDrag`
    // would stretch it a second time and make it jump.
    _grabPosition[axis] += Unstretched(_lastPosition[axis] - _grabPosition[axis], Viewport->Size()[axis]);
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging || !Content) return;
  // Measured from the grab and not from the last frame, so clamping and stretching do not add up.
  const Vec2 wanted = _grabPosition + Canvas::ScreenToLocal(*Viewport, event.Position) - _grabPoint;
  const Vec2 allowed = RestRange().Clamp(wanted);
  for (int axis = 0; axis < 2; ++axis) {
    const float stretch = Elastic ? Stretched(wanted[axis] - allowed[axis], Viewport->Size()[axis]) : 0;
    if (Scrolls(axis)) Content->AnchoredPosition[axis] = allowed[axis] + stretch;
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  _dragging = false;
  if (!Inertia || event.Canceled) StopMovement();
}

bool ScrollView::OnWheel(Vec2 notches) {
  // The plain wheel also serves a list that only goes sideways.
  const Vec2 travel = WHEEL_STEP * (Vertical ? Vec2(Horizontal ? -notches.x : 0, -notches.y)
                                             : Vec2(Horizontal ? notches.y - notches.x : 0, 0));
  if (!Content || _dragging || travel == Vec2(0)) return false;
  const Vec2 position = Content->AnchoredPosition;
  _velocity = Vec2(0);
  // Adds to what is left of earlier turns, then cuts at the range. Between -200 and 0, at -150
  // with -30 to go, a further -130 leaves -50.
  _wheelTravel = RestRange().Clamp(position + _wheelTravel + travel) - position;
  return true;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta;
  if (!Content || !Viewport || seconds <= 0) return;
  if (_dragging) {
    const Vec2 speed = (Content->AnchoredPosition - _lastPosition) / seconds;
    // At 60 frames per second about a third of the new speed is mixed in each frame. A finger that
    // rests before it lifts lets the speed die away, so there is no flick.
    _velocity = Lerp(speed, _velocity, std::exp(-SPEED_SMOOTHING_RATE * seconds));
  } else {
    const Range range = RestRange();
    for (int axis = 0; axis < 2; ++axis) {
      if (Scrolls(axis)) Coast(axis, range, seconds);
    }
  }
  ReportChange();
}

// The wheel's travel comes first, then rest, then a free glide within the range, and a spring
// beyond it. A glide that crosses an end takes its speed into the spring.
void ScrollView::Coast(int axis, const Range& range, float seconds) {
  float& position = Content->AnchoredPosition[axis];
  float& speed = _velocity[axis];
  float& wheel = _wheelTravel[axis];
  const float rest = range.Clamp(Content->AnchoredPosition)[axis];
  const float beyond = position - rest;

  if (wheel != 0) {
    // Covers about 26 percent of the remainder in a sixtieth of a second. The last bit is taken
    // whole so that `wheel` becomes exactly 0.
    const float step = std::abs(wheel) < RESTING_DISTANCE ? wheel : wheel * (1 - std::exp(-WHEEL_RATE * seconds));
    position += step;
    wheel -= step;
  } else if (std::abs(beyond) < RESTING_DISTANCE && std::abs(speed) < RESTING_SPEED) {
    speed = 0;
    // Smaller differences are left alone, since correcting them would count as movement and raise
    // the event.
    if (std::abs(beyond) > ROUNDING_ERROR) position = rest;
  } else if (beyond == 0) {
    speed *= std::exp(-GLIDE_RATE * seconds);
    position += speed * seconds;
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float push = speed + SPRING_RATE * beyond, decay = std::exp(-SPRING_RATE * seconds);
    position = rest + (beyond + push * seconds) * decay;
    speed = (speed - SPRING_RATE * push * seconds) * decay;
  }
  if (!Elastic) position = range.Clamp(Content->AnchoredPosition)[axis];
}

void ScrollView::ReportChange() {
  // Both comparisons run before the test, so that neither stored value is left stale when the
  // other has changed.
  const bool moved = std::exchange(_lastPosition, Content->AnchoredPosition) != Content->AnchoredPosition;
  const bool resized = std::exchange(_lastSize, Content->Size()) != Content->Size();
  if (moved || resized) OnValueChanged(NormalizedPosition());
}

}  // namespace engine
