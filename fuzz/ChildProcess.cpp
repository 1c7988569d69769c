#include "fuzz/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fuzz/Target.h"

// The linker's names for the ends of the coverage counters. Both are null in a build without them.
extern "C" __attribute__((weak)) uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];  // NOLINT

// The fuzzer's flag for "the target is running". While it is set, every string and memory comparison is noted down for
// the mutator; null in a build without the fuzzer.
namespace fuzzer {
extern __attribute__((weak)) bool RunningUserCallback;  // NOLINT
}  // namespace fuzzer

namespace fuzz {
namespace {

/// No sanitizer exits with it.
constexpr int EXIT_NOT_ACCEPTED = 3;

size_t CounterCount() { return __stop___sancov_cntrs - __start___sancov_cntrs; }

uint8_t* SharedCounters() {
  static void* const MEMORY =
      mmap(nullptr, CounterCount() + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return static_cast<uint8_t*>(MEMORY);
}

[[noreturn]] void WorkAndExit(const std::function<bool()>& work) noexcept {
  // The fuzzer's time-out ends only the parent.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // What a copy notes of its comparisons dies with it, and the game compares type names at every cast: noting them
  // took a third of each run.
  if (&fuzzer::RunningUserCallback != nullptr) fuzzer::RunningUserCallback = false;
  const bool isAccepted = work();
  std::copy_n(__start___sancov_cntrs, CounterCount(), SharedCounters());
  _exit(isAccepted ? EXIT_SUCCESS : EXIT_NOT_ACCEPTED);
}

}  // namespace

bool RunInChildProcess(const std::function<bool()>& work) {
  const uint8_t* counters = SharedCounters();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) Fail("no process could be started");
  if (child == 0) WorkAndExit(work);

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  const bool isAccepted = status == 0;
  if (!isAccepted && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_NOT_ACCEPTED)) {
    Fail(fmt::format("the game died with status {:#x}", status));
  }
  std::copy_n(counters, CounterCount(), __start___sancov_cntrs);
  return isAccepted;
}

}  // namespace fuzz
