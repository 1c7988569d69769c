/*
 * Queues finger changes as they arrive and hands them out frame by frame, so that a quick tap is
 * not lost between two frames. The feeding methods append to Waiting, and BeginFrame ages the
 * current touches, then applies changes from the front until one has to wait. The changes behind
 * that one wait too, which keeps the order across fingers. Wheel turns are summed and released
 * whole.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/input/Keyboard.h"

namespace engine {
namespace {

struct FingerChange {
  int FingerId;
  TouchPhase Phase;
  glm::vec2 Position;
};

struct InputState {
  std::deque<FingerChange> Waiting;
  /// The fingers that are down once everything waiting has been applied.
  std::vector<int> FingersDown;
  std::vector<Touch> Touches;
  glm::vec2 WaitingWheel{0};
  glm::vec2 Wheel{0};
  glm::vec2 WheelPosition{0};
};

InputState state;

bool IsDown(int fingerId) { return std::ranges::count(state.FingersDown, fingerId) > 0; }

/// False when the finger has already had another phase in this frame, so that the change has to wait.
bool Apply(const FingerChange& change) {
  // Only a Began can find no touch here, since later changes are queued only for a finger that is
  // down.
  const auto touch = std::ranges::find(state.Touches, change.FingerId, &Touch::FingerId);
  if (touch == state.Touches.end()) {
    state.Touches.push_back({change.FingerId, TouchPhase::Began, change.Position});
    return true;
  }
  const bool isMove = change.Phase == TouchPhase::Moved;
  if (isMove && change.Position == touch->Position) return true;
  // A press and a release elsewhere, fed together, take three frames: Began, Moved, Ended. Moves
  // share a frame, as their phases are equal.
  if (touch->Phase != TouchPhase::Stationary && touch->Phase != change.Phase) return false;
  touch->Phase = change.Phase;
  // Moves add up: from x 0 to 3 and then to 5 gives a Delta of 3 + 2 = 5.
  if (isMove) touch->Delta += change.Position - std::exchange(touch->Position, change.Position);
  return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.Touches; }

const Touch& Input::GetTouch(int index) { return state.Touches.at(index); }

glm::vec2 Input::Wheel() { return state.Wheel; }

glm::vec2 Input::WheelPosition() { return state.WheelPosition; }

void Input::PressFinger(int fingerId, glm::vec2 position) {
  if (IsDown(fingerId)) return;
  state.FingersDown.push_back(fingerId);
  state.Waiting.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, glm::vec2 position) {
  if (IsDown(fingerId)) state.Waiting.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::ReleaseFinger(int fingerId, glm::vec2 position) {
  // This has to come before the finger is erased, as moves of a finger that is up are ignored. It
  // also delivers the final position, which Apply does not take from an Ended change.
  MoveFinger(fingerId, position);
  if (std::erase(state.FingersDown, fingerId) > 0) state.Waiting.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
  // The empty position is harmless, since Apply reads positions only for new touches and moves.
  for (const int fingerId : state.FingersDown) state.Waiting.push_back({fingerId, TouchPhase::Canceled, {}});
  state.FingersDown.clear();
}

void Input::TurnWheel(glm::vec2 position, glm::vec2 notches) {
  state.WheelPosition = position;
  state.WaitingWheel += notches;
}

bool Input::IsDrained() { return state.Waiting.empty(); }

void Input::BeginFrame() {
  // Touches that are over have had their frame. Removing them first lets the same finger begin
  // anew below.
  std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.Touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
  while (!state.Waiting.empty() && Apply(state.Waiting.front())) state.Waiting.pop_front();
  state.Wheel = std::exchange(state.WaitingWheel, {});
  Keyboard::BeginFrame();
}

void Input::Reset() {
  state = {};
  Keyboard::Reset();
}

}  // namespace engine
