/*
 * Keeps the file store, the worker pool and the HTTP client in file-level optionals, which the
 * Platform's constructor fills and ShutDown empties. Files, Http and RunInBackground reach them
 * through Running, which throws while they are empty. Update settles the background work first and
 * then runs the main-thread queue, where that work posts its results.
 */
#include "platform/Platform.h"

#include <csignal>
#include <optional>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/NativeBridge.h"
#include "platform/Preferences.h"
#include "platform/StandIn.h"
#include "platform/Threads.h"
#include "platform/desktop/MainThreadQueue.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {
namespace {

constexpr int POOL_THREADS = 2;

std::optional<FileStore> files;
std::optional<WorkerPool> workers;
std::optional<HttpClient> http;

template <typename Service>
Service& Running(std::optional<Service>& service) {
  if (!service) throw std::logic_error("No Platform is running");
  return *service;
}

/// Makes a service that outlives the Platform as good as new.
template <typename Service>
void Renew(Service& service) {
  // The address stays the same, so references to the service remain usable.
  std::destroy_at(&service);
  std::construct_at(&service);
}

void ShutDown() {
  // Also cleans up after a constructor that failed halfway, so a service may be missing here.
  if (workers) workers->Finish();
  Prefs().Save();
  // Before the stand-ins: the last requests may be for the local server.
  http.reset();
  DestroyStandIns();
  workers.reset();
  Prefs().Save();
  files.reset();
  // Posted work may point into the services renewed below, so it is dropped first.
  MainThread().Clear();
  Renew(Prefs());
  Renew(Native());
  Renew(App());
}

}  // namespace

Platform::Platform(const PlatformOptions& options) : _lockstep(options.Lockstep) {
  // Thrown outside the try block, since ShutDown would take down the Platform that is running.
  if (files) throw std::logic_error("A Platform is running already");
  // A peer that hangs up must fail one write, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    files.emplace(options.DataFolder, options.CacheFolder, !_lockstep, !_lockstep);
    workers.emplace(_lockstep ? 0 : POOL_THREADS);
    http.emplace(!_lockstep);
    Prefs().Open(*files);
    MakeStandIns();
  } catch (...) {
    ShutDown();
    throw;
  }
}

Platform::~Platform() { ShutDown(); }

void Platform::Update(double seconds) {
  Settle();
  MainThread().Run(seconds);
}

void Platform::Settle() {
  // Comes first so that, in lockstep, the writes it starts are finished below.
  Prefs().SaveSoon();
  if (!_lockstep) return;
  workers->Finish();
  files->Finish();
  http->Finish();
}

FileStore& Files() { return Running(files); }

HttpClient& Http() { return Running(http); }

void RunInBackground(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
  Running(workers).Add([work = std::move(work), done = std::move(done)]() mutable {
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    PostToMainThread([done = std::move(done), failure] {
      if (done) return done(failure);
      // Without a `done` to take it, the failure surfaces on the main thread.
      if (failure) std::rethrow_exception(failure);
    });
  });
}

}  // namespace platform
