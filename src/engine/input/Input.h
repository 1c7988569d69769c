#pragma once

#include <span>

#include "engine/input/Touch.h"

namespace engine {

/// The fingers and the wheel of the current frame. Positions are pixels from the bottom left of the screen.
class Input {
 public:
  /// In the order the fingers came down. A finger is listed from its `Began` frame to its `Ended` frame.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// Throws when there is no such touch.
  static const Touch& GetTouch(int index);

  /// Notches the wheel turned this frame; y is positive away from the player, x to the right.
  static glm::vec2 Wheel();
  /// Where the pointer was when the wheel turned.
  static glm::vec2 WheelPosition();

  // Fed by the window or the driver. However quickly these come, each phase of a touch gets a frame of its own.
  static void PressFinger(int fingerId, glm::vec2 position);
  static void MoveFinger(int fingerId, glm::vec2 position);
  static void ReleaseFinger(int fingerId, glm::vec2 position);
  /// Ends every touch without a click, as when the window loses the focus.
  static void CancelTouches();
  static void TurnWheel(glm::vec2 position, glm::vec2 notches);
  /// Whether everything fed so far has been seen by a frame.
  static bool IsDrained();

  /// Makes what was fed since the last frame current, for the keyboard too.
  static void BeginFrame();
  /// Forgets all fingers and keys.
  static void Reset();
};

}  // namespace engine
