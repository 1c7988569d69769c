#pragma once

#include <cstdint>

namespace platform {

/// The device's vibration motor.
class Haptics {
 public:
  static constexpr int DEFAULT_AMPLITUDE = -1;

  virtual ~Haptics() = default;

  /// May be called more than once.
  virtual void Init() = 0;
  /// One pulse, with a strength from 1 to 255 or `DEFAULT_AMPLITUDE`.
  virtual void Vibrate(int64_t milliseconds, int amplitude) = 0;
};

Haptics& Vibrator();

}  // namespace platform
