#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// Thrown into whoever awaits work that was ended early, as by its owner's destruction. Uncaught, it is not logged.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

/// What a coroutine or a promise shares with those who hold its `Task`.
struct TaskState {
  enum class Status { Pending, Done, Failed, Cancelled };

  /// Logs a failure that nobody has seen.
  virtual ~TaskState();
  /// Throws what ended the task, unless it is done.
  void Rethrow();

  Status Outcome = Status::Pending;
  std::exception_ptr Error;
  bool IsErrorSeen = false;
  std::vector<std::shared_ptr<TaskState>> Waiters;

  std::coroutine_handle<> Frame;
  const Tracked* Owner = nullptr;
  bool IsRoutine = false;
  bool IsExecuting = false;
};

/// Something that a coroutine waits for and that is tested once a frame, from the next frame on.
class Wait {
 public:
  enum class Phase { Update, EndOfFrame };

  bool await_ready() { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting);
  void await_resume() const {
    if (_error) std::rethrow_exception(_error);
  }

 protected:
  explicit Wait(Phase phase = Phase::Update) : _phase(phase) {}
  ~Wait() = default;

 private:
  friend class Scheduler;
  virtual bool IsOver() = 0;

  Phase _phase;
  std::exception_ptr _error;
};

/// Resumes coroutines on the frame loop. The game uses `Task` and the waits, not this.
class Scheduler {
 public:
  using StatePtr = std::shared_ptr<TaskState>;

  static void Begin(const StatePtr& task, std::coroutine_handle<> frame, const Tracked* owner, bool isRoutine);
  static void Suspend(StatePtr task, Wait& wait);
  static void Suspend(StatePtr task, TaskState& awaited);
  /// Settles a task, by its `Error` as failed or done, and resumes its waiters.
  static void Finish(StatePtr task);
  static void Cancel(StatePtr task);

  static void EndTasksOf(const Tracked& owner);
  static void EndRoutinesOf(const Tracked& owner);
  static void EndAll();

  static void Run(Wait::Phase phase);
  /// How many coroutines are under way.
  static size_t Count();
};

template <class Promise>
void Wait::await_suspend(std::coroutine_handle<Promise> waiting) {
  Scheduler::Suspend(waiting.promise().State, *this);
}

}  // namespace engine
