#include "engine/tasks/Scheduler.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

using StatePtr = Scheduler::StatePtr;
using Status = TaskState::Status;

struct Sleeper {
  StatePtr Task;
  /// Lives in the task's frame. Null for a task that is only to be woken.
  Wait* Until;
  int64_t FirstFrame;
};

struct Lists {
  std::vector<StatePtr> Live;
  std::vector<Sleeper> Sleepers[2];
  /// The coroutines that have failed in this frame.
  std::vector<std::weak_ptr<TaskState>> Failed;
};

// Never destroyed: static owners end their tasks when the program exits.
Lists& Shared() {
  static auto* lists = new Lists;
  return *lists;
}

std::vector<Sleeper>& SleepersOf(Wait::Phase phase) { return Shared().Sleepers[static_cast<int>(phase)]; }

void DestroyFrame(const StatePtr& task) {
  if (!task->Frame) return;
  std::erase(Shared().Live, task);
  task->Owner = nullptr;
  std::exchange(task->Frame, nullptr).destroy();
}

void Resume(const StatePtr& task) {
  if (task->Outcome != Status::Pending) return;
  task->IsExecuting = true;
  task->Frame.resume();
}

/// Called as a coroutine reaches a wait. False when it was ended there.
bool Park(const StatePtr& task) {
  task->IsExecuting = false;
  if (task->Outcome == Status::Pending && task->IsRoutine && task->Owner && !task->Owner->RunsRoutines()) {
    Scheduler::Cancel(task);
  }
  if (task->Outcome == Status::Pending) return true;
  DestroyFrame(task);
  return false;
}

template <class Predicate>
void CancelWhere(Predicate matches) {
  std::vector<StatePtr> doomed;
  for (const StatePtr& task : Shared().Live) {
    if (matches(*task)) doomed.push_back(task);
  }
  // The youngest first, as a call stack unwinds: a task may refer to the locals of the one that started it.
  for (auto task = doomed.rbegin(); task != doomed.rend(); ++task) Scheduler::Cancel(*task);
}

void LogIfUnseen(TaskState& task) {
  if (task.Outcome == Status::Failed && !task.IsErrorSeen) Guarded("Task", [&] { task.Rethrow(); });
}

/// A task that is kept in a field, only to be stopped or asked whether it runs, must not keep its failure to itself.
void LogUnseenFailures() {
  for (const std::weak_ptr<TaskState>& failed : std::exchange(Shared().Failed, {})) {
    if (const StatePtr task = failed.lock()) LogIfUnseen(*task);
  }
}

}  // namespace

TaskState::~TaskState() { LogIfUnseen(*this); }

void TaskState::Rethrow() {
  IsErrorSeen = true;
  if (Outcome == Status::Cancelled) throw Cancelled();
  if (Error) std::rethrow_exception(Error);
}

void Scheduler::Begin(const StatePtr& task, std::coroutine_handle<> frame, const Tracked* owner, bool isRoutine) {
  task->Frame = frame;
  task->Owner = owner;
  task->IsRoutine = isRoutine;
  task->IsExecuting = true;
  if (owner) owner->_ownsTasks = true;
  Shared().Live.push_back(task);
}

void Scheduler::Suspend(StatePtr task, Wait& wait) {
  if (!Park(task)) return;
  const int64_t firstFrame = Time::Frame + (wait._phase == Wait::Phase::Update ? 1 : 0);
  SleepersOf(wait._phase).push_back({std::move(task), &wait, firstFrame});
}

void Scheduler::Suspend(StatePtr task, TaskState& awaited) {
  if (Park(task)) awaited.Waiters.push_back(std::move(task));
}

void Scheduler::Finish(StatePtr task) {
  task->IsExecuting = false;
  if (task->Outcome == Status::Pending) task->Outcome = task->Error ? Status::Failed : Status::Done;
  if (task->Frame && task->Outcome == Status::Failed) Shared().Failed.emplace_back(task);
  DestroyFrame(task);
  for (const StatePtr& waiter : std::exchange(task->Waiters, {})) Resume(waiter);
}

void Scheduler::Cancel(StatePtr task) {
  if (task->Outcome != Status::Pending) return;
  task->Outcome = Status::Cancelled;
  // A coroutine that is on the call stack goes on to its next wait and ends there.
  if (!task->IsExecuting) DestroyFrame(task);
  // The waiters learn of it later: they may belong to the very objects that are being destroyed.
  for (StatePtr& waiter : std::exchange(task->Waiters, {})) {
    SleepersOf(Wait::Phase::Update).push_back({std::move(waiter), nullptr, Time::Frame});
  }
}

void Scheduler::EndTasksOf(const Tracked& owner) {
  // A scope guard may start yet another task on the owner.
  while (std::exchange(owner._ownsTasks, false)) {
    CancelWhere([&](const TaskState& task) { return task.Owner == &owner; });
  }
}

void Scheduler::EndRoutinesOf(const Tracked& owner) {
  if (owner._ownsTasks) CancelWhere([&](const TaskState& task) { return task.Owner == &owner && task.IsRoutine; });
}

void Scheduler::EndAll() {
  CancelWhere([](const TaskState&) { return true; });
  for (auto& sleepers : Shared().Sleepers) sleepers.clear();
}

void Scheduler::Run(Wait::Phase phase) {
  std::vector<Sleeper>& sleepers = SleepersOf(phase);
  // By index, since those resumed add to the list.
  for (size_t i = 0, count = sleepers.size(); i < count; ++i) {
    if (sleepers[i].FirstFrame > Time::Frame) continue;
    if (Wait* wait = sleepers[i].Until; wait && sleepers[i].Task->Outcome == Status::Pending) {
      try {
        if (!wait->IsOver()) continue;
      } catch (...) {
        wait->_error = std::current_exception();
      }
    }
    Resume(std::exchange(sleepers[i].Task, nullptr));
  }
  std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.Task; });
  if (phase == Wait::Phase::EndOfFrame) LogUnseenFailures();
}

size_t Scheduler::Count() { return Shared().Live.size(); }

}  // namespace engine
