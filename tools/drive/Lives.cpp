/*
 * Plays several runs of the game one after another, each in a forked child. The child sends its
 * closing clock time through a pipe, and the parent sets up the next run one second later, with
 * another seed on the same home.
 */
#include "drive/Lives.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/WallClock.h"

namespace drive {
namespace {

[[noreturn]] void LiveAndExit(const Options& options, const std::function<bool(Driver&)>& play, int clockPipe) {
  bool succeeded = false;
  try {
    // Its scope ends before _exit, which runs no destructors, so the game still quits properly.
    Driver driver(options);
    succeeded = play(driver);
    const int64_t end = platform::Clock().UnixSeconds();
    succeeded &= write(clockPipe, &end, sizeof end) == sizeof end;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  std::fflush(nullptr);
  // Not exit: what this process inherited is the parent's to clean up.
  _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool Lives::LiveOne(const std::function<bool(Driver&)>& play) {
  if (Next.Home.empty()) Next.Home = _home.emplace().Path();
  int clockPipe[2];
  if (pipe(clockPipe) != 0) return false;
  // Otherwise the child would inherit buffered output and print it a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) LiveAndExit(Next, play, clockPipe[1]);

  // While the parent held this end open, the read would never see the end of the pipe if the child
  // died without writing.
  close(clockPipe[1]);
  if (int64_t end = 0; read(clockPipe[0], &end, sizeof end) == sizeof end) Next.UnixNow = end + 1;
  close(clockPipe[0]);
  // The same seed again would deal the same "unique" identifiers.
  ++Next.Seed;
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::cerr << "The game died: " << strsignal(WTERMSIG(status)) << '\n';
  return status == 0;
}

}  // namespace drive
