/*
 * Shares one queue of jobs among threads, under one mutex and one condition variable that signals
 * both new and finished work. The workers, or Finish in a pool without threads, take jobs through
 * RunNext, which gives up the lock while a job runs.
 */
#include "platform/desktop/WorkerPool.h"

#include <utility>

namespace platform {
namespace {

/// The pool whose job this thread is running.
thread_local const WorkerPool* employer = nullptr;

}  // namespace

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) {
    _threads.emplace_back([this](std::stop_token stop) {
      std::unique_lock lock(_mutex);
      while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) RunNext(lock);
    });
  }
}

// After Finish, the threads are destroyed first, being the last member: each jthread requests a
// stop and joins while the mutex and the condition still exist.
WorkerPool::~WorkerPool() { Finish(); }

void WorkerPool::Add(std::function<void()> job) {
  const std::scoped_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  _changed.notify_all();
}

void WorkerPool::Finish() {
  // A job that waited here would wait for itself, since _running counts it.
  if (employer == this) return;
  std::unique_lock lock(_mutex);
  while (_threads.empty() && !_jobs.empty()) RunNext(lock);
  _changed.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void WorkerPool::RunNext(std::unique_lock<std::mutex>& lock) {
  std::function<void()> job = std::move(_jobs.front());
  _jobs.pop_front();
  ++_running;
  lock.unlock();

  const WorkerPool* previous = std::exchange(employer, this);
  // The job and what it holds are destroyed in this statement, without the lock and before the job
  // stops counting as running.
  std::exchange(job, {})();
  // Restored rather than cleared, since a job may run the jobs of another pool through that pool's
  // Finish.
  employer = previous;

  lock.lock();
  --_running;
  _changed.notify_all();
}

}  // namespace platform
