#pragma once

#include <type_traits>

#include "engine/base/Time.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

/// `co_await NextFrame()`.
class [[nodiscard]] NextFrame final : public Wait {
  bool IsOver() override { return true; }
};

/// Resumes after this frame's updates and tweens, before its destructions.
class [[nodiscard]] EndOfFrame final : public Wait {
 public:
  EndOfFrame() : Wait(Phase::EndOfFrame) {}

 private:
  bool IsOver() override { return true; }
};

/// Waits on one of the clocks of `Time`, and at least until the next frame.
template <const double& Clock>
class [[nodiscard]] TimedWait final : public Wait {
 public:
  explicit TimedWait(double seconds) : _end(Clock + seconds - TOLERANCE) {}

 private:
  // Sixty frames of a sixtieth must count as a second, however they round.
  static constexpr double TOLERANCE = 1e-5;
  bool IsOver() override { return Clock >= _end; }

  double _end;
};

/// `co_await Seconds(0.5f)`, in scaled time.
using Seconds = TimedWait<Time::Now>;
using RealSeconds = TimedWait<Time::RealNow>;

/// `co_await Until([&] { return ...; })`: tests at once, then once a frame.
template <class F>
class [[nodiscard]] Until final : public Wait {
  // g++ 12 destroys what a lambda captures by value twice when the lambda stands in a co_await expression.
  static_assert(std::is_trivially_destructible_v<F>, "capture by reference");

 public:
  explicit Until(F condition) : _condition(condition) {}
  bool await_ready() { return IsOver(); }

 private:
  bool IsOver() override { return static_cast<bool>(_condition()); }

  F _condition;
};

}  // namespace engine
