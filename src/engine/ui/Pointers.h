#pragma once

#include <optional>
#include <string>

#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Finds what is under a finger on the canvases, and turns touches into presses, clicks and drags.
class Pointers {
 public:
  /// The topmost object that takes a touch at this screen point. Absent when it would reach the world.
  static ObjectRef HitTest(Vec2 screenPoint);
  /// The object whose handlers a press at this point would go to.
  static ObjectRef PressTargetAt(Vec2 screenPoint);
  /// Whether this finger of the current frame is on something of a canvas.
  static bool IsOverUi(int fingerId);

  /// Why a tap at this point would not work on `target`, as a phrase that names the obstacle. Nothing if it would.
  static std::optional<std::string> Obstacle(const SceneObject& target, Vec2 screenPoint);

  /// Once a frame, after `Input::BeginFrame`.
  static void Dispatch();
  static void Reset();
};

}  // namespace engine
