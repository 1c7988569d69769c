#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

namespace platform {

/// The desktop's own file dialog, which is a program of its own: the game goes on meanwhile. It closes with its owner.
class FileDialog {
 public:
  /// Null when the desktop has none.
  static std::unique_ptr<FileDialog> OpenForPicture();

  /// Takes over a running dialog and the pipe to which it prints the path.
  FileDialog(pid_t process, int output) : _process(process), _output(output) {}
  ~FileDialog();
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;

  /// Nothing while the dialog is open; then, once, the chosen path, which is empty after a cancel.
  std::optional<std::string> Result();

 private:
  /// 0 once it has ended.
  pid_t _process;
  int _output;
};

}  // namespace platform
