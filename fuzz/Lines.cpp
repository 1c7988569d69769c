/*
 * Cuts inputs into lines and words with one helper that consumes a view from the front, and writes
 * out the marker for deep nests.
 */
#include "fuzz/Lines.h"

#include <algorithm>

namespace fuzz {
namespace {

// Without `end` in the text, all of it is taken, and the min keeps the prefix within the text.
// Given a space and "a b", it returns "a" and leaves "b".
std::string TakeUpTo(char end, std::string_view& text) {
  const std::string taken(text.substr(0, text.find(end)));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view input) {
  std::vector<std::string> lines;
  while (!input.empty()) {
    std::string line = TakeUpTo('\n', input);
    if (!line.empty() && line.front() != '#') lines.push_back(std::move(line));
  }
  return lines;
}

std::string Deepened(std::string line) {
  constexpr size_t LEVELS = 100'000;
  if (const size_t at = line.find(DEEP_NEST); at != std::string::npos) {
    line.replace(at, DEEP_NEST.size(), std::string(LEVELS, '[') + std::string(LEVELS, ']'));
  }
  return line;
}

std::string TakeWord(std::string_view& text) { return TakeUpTo(' ', text); }

}  // namespace fuzz
