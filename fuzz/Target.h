#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fuzz {

class Mutator;

/// One kind of input from outside, and the code that reads it. A target registers itself.
struct Target {
  /// Says whether an input was accepted to its end, as a seed must be. Whatever is a fault ends the process.
  using Run = std::function<bool(std::string_view input)>;

  /// Throws std::invalid_argument for an unknown name.
  static const Target& Named(std::string_view name);

  /// Also the name of its folder in inputs/.
  std::string Name;
  /// Called once, before the first input.
  std::function<Run()> Prepare;
  /// Makes a neighbour of an input.
  std::function<std::string(Mutator& mutator, std::string_view input)> Mutate;
};

struct TargetEntry {
  explicit TargetEntry(Target target);
};

/// Reports a fault that no sanitizer would see.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
