#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Runs jobs on its own threads, starting them in the order added. A pool of no threads runs them inside Finish.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  /// Finishes the jobs first.
  ~WorkerPool();

  /// The job must not throw.
  void Add(std::function<void()> job);
  /// Returns when no job is waiting or running. Called by one of the jobs, it returns at once.
  void Finish();

 private:
  void RunNext(std::unique_lock<std::mutex>& lock);

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::function<void()>> _jobs;
  int _running = 0;
  std::vector<std::jthread> _threads;
};

}  // namespace platform
