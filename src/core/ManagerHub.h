#pragma once

#include <memory>
#include <vector>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Owns the managers and starts them in the order they were added. `Managers` says which they are.
class ManagerHub : public engine::Component {
 public:
  ~ManagerHub() override;

  /// Creates a manager as the next of the start sequence. One that is a component goes on the hub's object.
  template <class T>
  T* Add() {
    T* manager = nullptr;
    if constexpr (std::derived_from<T, engine::Component>) {
      manager = Object()->GetOrAdd<T>().Get();
    } else {
      manager = new T;
      _plainManagers.emplace_back(manager);
    }
    _startSequence.push_back(manager);
    return manager;
  }

  /// Starts every manager. One that throws is logged, and the rest still start.
  void Start();
  bool IsReady() const { return _isReady; }
  void ResetReady() { _isReady = false; }

 private:
  engine::Routine StartupManagers();
  engine::Routine ForceReady();
  bool AreAllStarted() const;

  std::vector<IGameManager*> _startSequence;
  std::vector<std::unique_ptr<IGameManager>> _plainManagers;
  bool _isReady = false;
};
