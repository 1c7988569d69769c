/*
 * Runs two routines side by side: one starts the managers and waits for them all, the other ends
 * the wait after MAX_WAIT_TIME. Whichever finishes first makes the hub ready.
 */
#include "core/ManagerHub.h"

#include <algorithm>

#include "core/Managers.h"
#include "engine/base/Log.h"

using namespace engine;

// Not in OnDestroy: the managers' own last hooks still use the registry.
ManagerHub::~ManagerHub() {
  // A hub that is not the registered one must leave the registry alone.
  if (Managers::Instance == this) Managers::Clear();
}

void ManagerHub::Start() {
  StartupManagers();
  ForceReady();
}

Routine ManagerHub::StartupManagers() {
  // Only the calls are in order; no manager waits for an earlier one to finish.
  for (IGameManager* manager : _startSequence) Guarded(ClassName(typeid(*manager)), [&] { manager->Startup(); });
  co_await NextFrame();
  co_await Until([this] { return AreAllStarted(); });
  co_await NextFrame();
  _isReady = true;
}

Routine ManagerHub::ForceReady() {
  co_await Seconds(Managers::MAX_WAIT_TIME);
  if (_isReady) co_return;
  for (IGameManager* manager : _startSequence) {
    if (!manager->IsStarted()) Log::Info("Going on without {}", ClassName(typeid(*manager)));
  }
  _isReady = true;
}

bool ManagerHub::AreAllStarted() const { return std::ranges::all_of(_startSequence, &IGameManager::IsStarted); }
