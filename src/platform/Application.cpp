/*
 * Sends addresses out to the desktop and turns changes of the paused state into events. OpenUrl
 * journals an address before it looks at HasBrowser and the scheme, so one that is not opened is
 * on record too.
 */
#include "platform/Application.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/CallJournal.h"

namespace platform {
namespace {

/// Addresses come from servers too, and the desktop would as gladly run a file: or smb: one.
bool IsSafeToOpen(std::string_view url) {
  return std::ranges::any_of(std::array<std::string_view, 3>{"https://", "http://", "mailto:"}, [&](auto scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  });
}

void OpenOnDesktop(std::string url) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    engine::Log::Warning("Cannot open {}: {}: {}", url, program, std::strerror(error));
    return;
  }
  // Collects the child's exit status, without which it would stay a zombie, and does not hold up
  // the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Application::OpenUrl(std::string_view url) {
  Journal().Record(CallKind::Url, std::string(url));
  if (HasBrowser && IsSafeToOpen(url)) OpenOnDesktop(std::string(url));
}

void Application::SetPaused(bool paused) {
  // The new state is stored before the event, so a handler that asks IsPaused gets it.
  if (std::exchange(_paused, paused) != paused) OnPause(paused);
}

Application& App() {
  static Application application;
  return application;
}

}  // namespace platform
