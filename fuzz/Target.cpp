/*
 * Keeps the targets by name, filled by TargetEntry objects and searched by Named.
 */
#include "fuzz/Target.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace fuzz {
namespace {

std::map<std::string, Target, std::less<>>& Targets() {
  // Created at the first call, so entries in other files can register during static
  // initialization, whatever order they come in.
  static std::map<std::string, Target, std::less<>> targets;
  return targets;
}

}  // namespace

const Target& Target::Named(std::string_view name) {
  const auto found = Targets().find(name);
  if (found == Targets().end()) throw std::invalid_argument(fmt::format("There is no target \"{}\"", name));
  return found->second;
}

TargetEntry::TargetEntry(Target target) { Targets()[target.Name] = target; }

void Fail(std::string_view what) {
  fmt::print(stderr, "FAULT: {}\n", what);
  std::abort();
}

}  // namespace fuzz
