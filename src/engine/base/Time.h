#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's clocks, in seconds. Scaled time stands still while `Scale` is 0; real time does not.
struct Time {
  static inline float Scale = 1;
  /// The length of this frame.
  static inline float Delta = 0;
  static inline float RealDelta = 0;
  /// From the first frame to this one.
  static inline double Now = 0;
  static inline double RealNow = 0;
  static inline int64_t Frame = 0;
};

}  // namespace engine
