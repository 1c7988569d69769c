#pragma once

#include <memory>

#include "Tovu/widgets/CountdownTimers.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Raises the seconds left once a second, down to -1. It rests while its object is inactive.
class CountdownHelper : public engine::Component {
 public:
  engine::Event<> OnTimerStart;
  engine::Event<> OnTimerStoped;
  engine::Event<int64_t> OnTimerTick;

  /// Each replaces a running countdown, and does nothing when less than a second is left.
  void CountdownUntil(int64_t timestamp);
  void CountdownFixTime(int64_t fixTime);
  void StopTimer();

 private:
  void Bind(engine::Fields& fields) override;
  void OnEnable() override { StartTicking(); }
  void OnDisable() override { _ticking.Stop(); }

  void StartTimer(std::shared_ptr<ICountdownTimer> timer);
  void StartTicking();
  engine::Routine Tick();
  void HandleTick(int64_t secondsLeft);

  std::shared_ptr<ICountdownTimer> _countdownTimer;
  engine::Routine _ticking;
};
