#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace detail {

struct LoadState {
  virtual ~LoadState() = default;
  /// Does the work. Leaves the result empty when that fails.
  virtual void Fetch() = 0;
  virtual void Drop() = 0;

  std::string Key;
  /// An instance is not made when its parent has gone meanwhile.
  Lifetime Destination = Lifetime::Forever();
  bool IsDone = false;
  bool IsReleased = false;
  Event<> Completed;
  Promise<> Finished;
};

}  // namespace detail

/// A request to `Assets`, whatever it is for. Copies stand for the same request.
class AnyLoad {
 public:
  /// False for a default or a released load.
  bool IsValid() const { return _state && !_state->IsReleased; }
  bool IsDone() const { return _state && _state->IsDone; }
  /// Lets go of the result. A load that has not completed yet never does, and its waiters get `Cancelled`.
  void Release() const;

 protected:
  friend class Assets;

  void Complete() const;
  [[noreturn]] void ThrowFailure() const;

  std::shared_ptr<detail::LoadState> _state;
};

/// A request whose result is an `R`: an object's handle or an asset's pointer. It completes on a later frame, in the
/// order asked. A failed load completes empty, and awaiting it throws.
template <class R>
class Load : public AnyLoad {
 public:
  /// Empty until the load is done.
  R Result() const { return _state ? static_cast<State&>(*_state).Value : R(); }

  /// Completes the load now.
  R WaitForCompletion() const {
    Complete();
    return Result();
  }

  /// Calls back with the result, empty or not, unless `owner` is gone by then. At once when the load is done.
  const Load& OnCompleted(Lifetime owner, std::function<void(R)> callback) const {
    if (!IsValid()) return *this;
    if (!IsDone()) {
      _state->Completed.Add(owner, [state = static_cast<State*>(_state.get()), callback] { callback(state->Value); });
    } else if (owner.IsAlive()) {
      callback(Result());
    }
    return *this;
  }

  bool await_ready() const { return !IsValid() || IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    _state->Finished.GetTask().await_suspend(waiting);
  }
  R await_resume() const {
    R result = Result();
    if (!result) ThrowFailure();
    return result;
  }
  Load operator co_await() const { return *this; }

 private:
  friend class Assets;

  struct State : detail::LoadState {
    void Fetch() override { Value = Make(Key); }
    void Drop() override { Value = R(); }

    std::function<R(const std::string&)> Make;
    R Value;
  };
};

}  // namespace engine
