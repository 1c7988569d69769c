#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during one frame. The mouse with its button held is finger 0.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  /// Pixels from the bottom left of the screen.
  glm::vec2 Position{0};
  /// Movement since the last frame, in pixels.
  glm::vec2 Delta{0};

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

}  // namespace engine
