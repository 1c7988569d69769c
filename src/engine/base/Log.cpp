/*
 * Prints log lines through one shared logger and keeps a list of distinct problem texts. Errors
 * written to the log and texts given to Report both pass through Remember, but only Report uses
 * its answer to avoid printing a repeat.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

constexpr size_t MAX_PROBLEMS = 1000;

struct State {
  spdlog::logger Logger{"", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  // Guards Problems alone; the sink has a lock of its own.
  std::mutex Mutex;
  std::vector<std::string> Problems;

  State() { Logger.set_pattern("%T.%e %L %v"); }
};

// Never destroyed, so that destructors of other statics can still log.
State& Shared() {
  static auto* state = new State;
  return *state;
}

spdlog::level::level_enum Convert(Log::Level level) {
  // The order must follow the enumerators of Log::Level, whose value is the index.
  constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return LEVELS[static_cast<int>(level)];
}

/// False when the text was already there.
bool Remember(std::string_view text) {
  std::scoped_lock lock(Shared().Mutex);
  auto& problems = Shared().Problems;
  if (std::ranges::find(problems, text) != problems.end()) return false;
  // Once the list is full, a new text is not kept but still counts as new, so Report prints it.
  if (problems.size() < MAX_PROBLEMS) problems.emplace_back(text);
  return true;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
  if (level == Level::Error) Remember(text);
  Shared().Logger.log(Convert(level), text);
}

// This limits printing only: errors are remembered at any level.
void Log::SetLevel(Level level) { Shared().Logger.set_level(Convert(level)); }

void Problems::Report(std::string_view text) {
  if (Remember(text)) Shared().Logger.log(spdlog::level::err, text);
}

std::vector<std::string> Problems::All() {
  std::scoped_lock lock(Shared().Mutex);
  return Shared().Problems;
}

void Problems::Clear() {
  // A text reported before is printed again after this.
  std::scoped_lock lock(Shared().Mutex);
  Shared().Problems.clear();
}

}  // namespace engine
