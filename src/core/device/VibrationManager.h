#pragma once

#include <cstdint>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"

/// The one entry to haptics. Every call is dropped while the player has vibration off.
class VibrationManager : public engine::Component, public IGameManager {
 public:
  static constexpr int LIGHT_MILLISECONDS = 15;
  static constexpr int TINY_MILLISECONDS = 2;
  static constexpr int DEFAULT_AMPLITUDE = -1;

  void Startup() override;

  void PlayLight() { Vibrate(LIGHT_MILLISECONDS); }
  /// Only on a phone or tablet.
  void PlayTiny();
  void PlayVibration() { PlayTiny(); }
  /// The strength goes from 1 to 255.
  void Vibrate(int64_t milliseconds, int amplitude = DEFAULT_AMPLITUDE);
};
