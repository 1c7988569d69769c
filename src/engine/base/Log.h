#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

/// The program's log, on standard error. Safe to call from any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  /// Also counts as one of the `Problems`.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(Level level, std::string_view text);
  /// Lines below this level are not printed.
  static void SetLevel(Level level);
};

/// What went wrong so far without stopping the game: logged errors, missing content, texts that do not fit.
class Problems {
 public:
  /// Logs the text and keeps it, once however often it is reported.
  static void Report(std::string_view text);
  static std::vector<std::string> All();
  static void Clear();
};

/// Runs `work`. An exception ends only that work, and is logged as coming from `where`.
template <class F>
void Guarded(std::string_view where, F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
  }
}

}  // namespace engine
