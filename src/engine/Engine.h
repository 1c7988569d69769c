#pragma once

#include "engine/base/Event.h"

namespace engine {

/// The frame loop. It knows neither a window nor a clock: the caller says how much time has passed, and draws after.
class Engine {
 public:
  /// The start of each frame, where the platform hands over what has arrived from outside.
  static inline Event<> OnFrameBegin;

  /// One frame: outside events, touches, loads, first-run hooks, updates, waits, tweens, late updates, end-of-frame
  /// waits, destructions, layout.
  static void Step(float realSeconds);

  /// Destroys every object and ends every task, tween and load.
  static void Shutdown();
};

}  // namespace engine
