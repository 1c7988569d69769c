/*
 * Runs zenity, or else kdialog, as a child process that prints the chosen path into a pipe. Start
 * launches it, Result polls for its end without blocking, and the destructor kills a dialog that
 * is still open.
 */
#include "platform/desktop/FileDialog.h"

#include <array>
#include <climits>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* PICTURES = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";

/// Null when the program is not installed.
std::unique_ptr<FileDialog> Start(std::vector<std::string> command) {
  std::array<int, 2> ends{};
  // Close-on-exec keeps both ends out of the child, which gets only the copy made by dup2.
  // Non-blocking lets the read in Result return even if some process still holds the writing end.
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  const auto [reading, writing] = ends;

  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(writing);

  if (error == 0) return std::make_unique<FileDialog>(process, reading);
  close(reading);
  return nullptr;
}

}  // namespace

std::unique_ptr<FileDialog> FileDialog::OpenForPicture() {
  if (auto dialog = Start({"zenity", "--file-selection", std::string("--file-filter=") + PICTURES})) return dialog;
  return Start({"kdialog", "--getopenfilename", ".", PICTURES});
}

FileDialog::~FileDialog() {
  if (_process != 0) {
    kill(_process, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    waitpid(_process, nullptr, 0);
  }
  close(_output);
}

std::optional<std::string> FileDialog::Result() {
  if (_process != 0 && waitpid(_process, nullptr, WNOHANG) == 0) return std::nullopt;
  // The child has been reaped and its number may be given to another process, so the destructor
  // must not kill it.
  _process = 0;
  std::array<char, PATH_MAX + 1> line{};
  // Reading can wait until the dialog has ended, because the pipe's buffer holds a whole path
  // meanwhile. A cancel prints nothing and leaves the path empty.
  const ssize_t length = read(_output, line.data(), line.size());
  std::string path(line.data(), length > 0 ? length : 0);
  if (path.ends_with('\n')) path.pop_back();
  return path;
}

}  // namespace platform
