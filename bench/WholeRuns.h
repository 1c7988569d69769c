#pragma once

#include <string_view>

namespace bench {

/// The option that makes the bench one of the processes that `ReportWholeRuns` measures.
constexpr std::string_view WHOLE_RUN_OPTION = "--whole-run=";

/// Does what the named run stands for, and ends the process.
[[noreturn]] void PlayWholeRun(std::string_view name);

/// Prints what only a process of its own can show: the time to the first frame and the peak memory. False on a miss.
bool ReportWholeRuns();

}  // namespace bench
