#pragma once

enum class ManagerStatus { Shutdown = 0, Initializing = 1, Started = 2 };

/// A long-lived service that the hub starts at launch.
class IGameManager {
 public:
  virtual ~IGameManager() = default;

  virtual ManagerStatus status() const { return _status; }
  bool IsStarted() const { return status() == ManagerStatus::Started; }

  /// Begins the start-up work, which may go on after the call. Called once, when all managers are registered.
  virtual void Startup() = 0;

 protected:
  /// The manager sets `Started` itself when its start-up work is done.
  ManagerStatus _status = ManagerStatus::Shutdown;
};
