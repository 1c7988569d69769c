#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace drive {

/// How a run is set up. The defaults are fixed, so that a run does not depend on the day or the machine.
struct Options {
  /// Holds all stored state. Empty: a temporary folder, removed at the end.
  std::filesystem::path Home;
  uint64_t Seed = 1;
  std::string Size = "750x1334";
  /// Local time.
  std::string Now = "2026-03-02T12:00:00";
  /// Takes the place of Now.
  std::optional<int64_t> UnixNow;
  std::string Zone = "UTC";
  std::string Language = "en";
  /// An address, "off", or empty for the local server.
  std::string Server;
  bool Social = false;
  /// Saves and speaks HTTP on threads, as the window does. Such a run cannot be repeated exactly.
  bool Threads = false;
  /// Empty: the content that was built beside the program.
  std::filesystem::path Content;

  /// The file of commands. Empty or "-": standard input.
  std::string Script;

  /// From the program's arguments, and for what they leave open from a first line "# options: ..." of the script.
  /// Throws on a bad option. Nothing if they ask for help, which has then been printed.
  static std::optional<Options> Parse(int count, char** arguments);
};

}  // namespace drive
