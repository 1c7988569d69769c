#pragma once

#include <cstdint>

#include "engine/base/Event.h"

/// A source of seconds left, for `CountdownHelper`.
class ICountdownTimer {
 public:
  virtual ~ICountdownTimer() = default;

  engine::Event<int64_t> OnTimerTick;

  /// Called once a second; raises `OnTimerTick`.
  virtual void UpdateTimer() = 0;
  virtual int64_t GetCurrTime() const = 0;
};

/// Counts towards a unix time, by the wall clock.
class CountdownUntil : public ICountdownTimer {
 public:
  explicit CountdownUntil(int64_t timestamp) : _timestamp(timestamp) {}

  void UpdateTimer() override { OnTimerTick(GetCurrTime()); }
  int64_t GetCurrTime() const override;

 private:
  int64_t _timestamp;
};

/// Counts a number of seconds down, while anybody listens.
class CountdownFixTime : public ICountdownTimer {
 public:
  explicit CountdownFixTime(int64_t fixTime) : _fixTime(fixTime) {}

  void UpdateTimer() override;
  int64_t GetCurrTime() const override { return _fixTime; }

 private:
  int64_t _fixTime;
};
