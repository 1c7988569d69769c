/*
 * Turns each frame's touches into calls on press and drag handlers, keeping one gesture per finger
 * between frames. A touch that begins finds the object under it and the nearest ancestor that
 * takes presses. Movement past a threshold picks a drag target once, and the release ends whatever
 * is still going on, with a click if no drag took over. The wheel keeps no state and climbs from
 * the object under it until a handler uses it. The point queries share the same hit test, so they
 * agree with what a real touch would reach.
 */
#include "engine/ui/Pointers.h"

#include <map>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/HitTest.h"

namespace engine {
namespace {

/// How far a finger goes before it drags, in design units.
constexpr float DRAG_THRESHOLD = 10;

/// What one finger is doing.
struct Gesture {
  Vec2 PressPosition{0};
  ObjectRef Hit;
  ObjectRef Pressed;
  ObjectRef Dragged;
  // Remembered because a press handler may move the focus before the finger lifts.
  Handle<InputField> FocusedAtPress;
  bool LeftThreshold = false;
};

// Keyed by finger id. An entry outlives its touch and is replaced when the same id begins again.
std::map<int, Gesture> gestures;

/// Visits the object's running handlers of one kind. An exception ends only that visit.
template <class Handler, class Visit>
void ForEachHandler(ObjectRef object, Visit visit) {
  // By index: a handler may add components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsRunning()) Guarded(object->Name, [&] { visit(*handler); });
  }
}

template <class Handler>
void Send(ObjectRef object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

// Climbs to the nearest object that takes presses. Such an object has at least one component, so
// `front()` is valid there, and it turns the const pointer into a reference.
ObjectRef PressTargetFrom(const SceneObject* object) {
  while (object && !TakesPresses(*object)) object = object->Parent().Get();
  return object ? object->Components().front()->Object() : nullptr;
}

// The most reluctant handler speaks for the object, so the declared order of `DragInterest`
// matters. An object without running drag handlers has no interest.
DragInterest InterestOf(ObjectRef object, Vec2 travel) {
  std::optional<DragInterest> least;
  ForEachHandler<DragHandler>(object, [&](DragHandler& handler) {
    least = std::min(least.value_or(DragInterest::Wanted), handler.InterestIn(travel));
  });
  return least.value_or(DragInterest::None);
}

// The nearest object that wants the drag wins, even over a nearer one that would take it only if
// nobody else does. In a sideways list within a vertical one, an upward drag thus passes the inner
// list and moves the outer.
ObjectRef DragTargetFrom(ObjectRef object, Vec2 travel) {
  ObjectRef fallback;
  for (; object; object = object->Parent()) {
    const DragInterest interest = InterestOf(object, travel);
    if (interest == DragInterest::Wanted) return object;
    if (interest == DragInterest::IfNobodyElse && !fallback) fallback = object;
  }
  return fallback;
}

void Press(Gesture& gesture, const PointerEvent& event) {
  gesture.Hit = FindHit(event.Position);
  gesture.FocusedAtPress = InputField::Focused();
  if (!gesture.Hit) return;
  const Handle<ScrollView> list = gesture.Hit->GetInParents<ScrollView>();
  // The finger only stopped a glide, so nothing is pressed or clicked. `Hit` stays set, and the
  // same finger can still start a drag.
  if (list && list->Catch()) return;
  gesture.Pressed = PressTargetFrom(gesture.Hit.Get());
  Send(gesture.Pressed, &PressHandler::OnPointerDown, event);
}

void Move(Gesture& gesture, const PointerEvent& event) {
  const Vec2 travel = event.Position - event.PressPosition;
  // At a screen scale of 2 the finger must travel more than 20 pixels. The target is chosen only
  // at this first crossing; if there is none, the press goes on and can still click.
  if (!gesture.LeftThreshold && glm::length(travel) > DRAG_THRESHOLD * Screen::Scale()) {
    gesture.LeftThreshold = true;
    gesture.Dragged = DragTargetFrom(gesture.Hit, travel);
    // A drag that goes to another object cancels the press, and clearing `Pressed` keeps the
    // release from ending it twice. An object that is both, such as a slider, stays pressed.
    if (gesture.Dragged && gesture.Dragged != gesture.Pressed) {
      PointerEvent canceled = event;
      canceled.Canceled = true;
      Send(std::exchange(gesture.Pressed, nullptr), &PressHandler::OnPointerUp, canceled);
    }
    Send(gesture.Dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(gesture.Dragged, &DragHandler::OnDrag, event);
}

void Release(const Gesture& gesture, const PointerEvent& event) {
  const bool isTap = !event.Canceled && !gesture.Dragged;
  // Decided before `OnPointerUp`, whose handlers may change what lies under the finger.
  const bool clicks = isTap && gesture.Pressed && Pointers::PressTargetAt(event.Position) == gesture.Pressed;
  Send(gesture.Pressed, &PressHandler::OnPointerUp, event);
  if (clicks) Send(gesture.Pressed, &PressHandler::OnPointerClick, event);
  Send(gesture.Dragged, &DragHandler::OnEndDrag, event);
  // Not before the release: dialogs move when typing ends, and would pull their button from under the finger.
  const Handle<InputField> field = gesture.FocusedAtPress;
  if (isTap && field && field->Object() != gesture.Pressed) field->Blur();
}

void TurnWheel() {
  bool used = false;
  for (ObjectRef object = FindHit(Input::WheelPosition()); object && !used; object = object->Parent()) {
    ForEachHandler<DragHandler>(object, [&](DragHandler& handler) { used = used || handler.OnWheel(Input::Wheel()); });
  }
}

}  // namespace

ObjectRef Pointers::HitTest(Vec2 screenPoint) { return FindHit(screenPoint); }

ObjectRef Pointers::PressTargetAt(Vec2 screenPoint) { return PressTargetFrom(FindHit(screenPoint).Get()); }

bool Pointers::IsOverUi(int fingerId) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.FingerId == fingerId) return static_cast<bool>(FindHit(touch.Position));
  }
  return false;
}

std::optional<std::string> Pointers::Obstacle(const SceneObject& target, Vec2 screenPoint) {
  if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(screenPoint)) return "it is off the screen";
  const ObjectRef hit = FindHit(screenPoint);
  if (!hit) {
    const Handle<Canvas> canvas = target.GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    return canvas->Get<Raycaster>() ? "nothing takes touches there" : canvas->Object()->Path() + " has no Raycaster";
  }
  const ObjectRef own = PressTargetFrom(&target);
  // With a press target, the touch must lead to that same one. Without it, a hit on something that
  // contains the target is good enough.
  const bool reaches = hit->IsWithin(target) || (own ? PressTargetFrom(hit.Get()) == own : target.IsWithin(*hit));
  if (reaches) return std::nullopt;
  return hit->Path() + " would take the touch";
}

void Pointers::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began) gestures[touch.FingerId] = {touch.Position};
    // After a `Reset` in mid-touch this makes an empty gesture, whose absent objects leave the
    // rest of that touch without effect.
    Gesture& gesture = gestures[touch.FingerId];
    const PointerEvent event{touch.FingerId, touch.Position, touch.Delta, gesture.PressPosition,
                             touch.Phase == TouchPhase::Canceled};
    if (touch.Phase == TouchPhase::Began) Press(gesture, event);
    if (touch.Phase == TouchPhase::Moved) Move(gesture, event);
    if (touch.IsOver()) Release(gesture, event);
  }
  if (Input::Wheel() != Vec2(0)) TurnWheel();
}

void Pointers::Reset() { gestures.clear(); }

}  // namespace engine
