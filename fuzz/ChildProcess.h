#pragma once

#include <functional>

namespace fuzz {

/// Runs `work` in a copy of this process and gives its result. The code that it covered counts as covered here, and if
/// it dies, so does this process.
bool RunInChildProcess(const std::function<bool()>& work);

}  // namespace fuzz
