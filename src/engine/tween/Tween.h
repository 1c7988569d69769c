#pragma once

#include <functional>
#include <memory>

#include "engine/base/Handle.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A change over time. It plays by itself once made, and dies with its target. Copies stand for the same tween; a
/// default one stands for none, and every call on it does nothing.
///
/// A callback may use the target freely. If it uses anything else that can be destroyed, `SetLink` that too.
class Tween {
 public:
  using Callback = std::function<void()>;
  /// Shows the tween's property at a point from 0 (the start) to 1 (the end). An ease may go beyond both.
  using Apply = std::function<void(float)>;
  static constexpr int ENDLESS = -1;

  Tween() = default;
  /// `begin` runs when the step starts, which is when it reads its start value. See "engine/tween/Tweens.h".
  Tween(Lifetime target, float duration, std::function<Apply()> begin);

  /// Out-quad by default, and linear for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetEase(std::function<float(float)> ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on, whatever the time scale.
  Tween SetRealTime() const;
  /// Also dies with `owner`.
  Tween SetLink(Lifetime owner) const;
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  /// At the end of each loop.
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  /// Neither complete nor killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  /// Stops it where it is. No completion fires.
  void Kill() const;
  /// Jumps to the end, with all callbacks on the way. An endless tween is killed.
  void Complete() const;
  void SetPaused(bool paused) const;
  /// With the delay and all loops.
  float Duration() const;

  /// Kills every tween that was made with this target.
  static void KillOf(Lifetime target);
  /// Kills every tween but those in real time, which belong to what runs outside the game's own flow.
  static void KillAll();
  static size_t Count();

  class Awaiter;
  /// Resumes when the tween is complete or killed.
  Awaiter operator co_await() const;

 protected:
  friend class Engine;
  friend class Sequence;

  static void AdvanceAll();
  static void DropAll();

  std::shared_ptr<TweenState> _state;
};

class Tween::Awaiter final : public Wait {
 public:
  explicit Awaiter(Tween tween) : _tween(std::move(tween)) {}
  bool await_ready() { return IsOver(); }

 private:
  bool IsOver() override { return !_tween.IsActive(); }

  Tween _tween;
};

/// Tweens and callbacks on one time line. A step whose own target is gone is passed over.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// Dies with `target`, usually `this`. Pass `Lifetime::Forever()` for one that depends on nothing.
  explicit Sequence(Lifetime target);

  /// Adds a step after all that is there.
  Sequence Append(const Tween& step) const;
  /// Adds a step that starts with the one appended last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float at, const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float at, Callback callback) const;
};

}  // namespace engine
