#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// The lines of an input, but for empty ones and those that begin with `#`.
std::vector<std::string> SplitLines(std::string_view input);

/// Stands for a nest of lists so deep that whatever recurses into it runs out of stack.
inline constexpr std::string_view DEEP_NEST = "[[[[[[[[]]]]]]]]";

/// The line with its first `DEEP_NEST` written out.
std::string Deepened(std::string line);

/// Removes the text up to the first space, and that space, and gives it.
std::string TakeWord(std::string_view& text);

}  // namespace fuzz
