/*
 * Maps names to factories and to the instances made from them. Registration only stores a factory,
 * and GetStandIn makes the instance on first request. MakeStandIns requests every name, and
 * DestroyStandIns works backwards through Made.
 */
#include "platform/StandIn.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace platform {
namespace {

struct Entry {
  // Kept when Instance is destroyed, so that a later Platform can make a new one.
  std::function<std::unique_ptr<StandIn>()> Make;
  std::unique_ptr<StandIn> Instance;
};

struct Registry {
  std::map<std::string, Entry, std::less<>> Entries;
  /// In the order in which their constructors returned.
  std::vector<Entry*> Made;
};

Registry& StandIns() {
  // Made on first use, because registrations run during static initialization, in no fixed order
  // between source files.
  static Registry registry;
  return registry;
}

}  // namespace

void StandIn::SetMode(const std::string& text) {
  const auto takes = [this](std::string_view mode) { return std::ranges::count(_modes, mode) > 0; };
  const size_t space = text.find(' ');
  const std::string word = text.substr(0, space);
  // Only the first space splits, so "as Ada B" gives the mode "as" and the argument "Ada B".
  // Refused text changes nothing.
  if (word == ASK || word == SILENT || takes(word)) {
    _mode = word;
    _modeArgument = space == std::string::npos ? "" : text.substr(space + 1);
  } else if (takes("*") && !text.empty()) {
    _mode = text;
    _modeArgument.clear();
  } else {
    throw std::invalid_argument(
        fmt::format("\"{}\" is none of the modes: {} {} {}", text, ASK, SILENT, fmt::join(_modes, " ")));
  }
}

void RegisterStandIn(std::string name, std::function<std::unique_ptr<StandIn>()> make) {
  StandIns().Entries[std::move(name)].Make = std::move(make);
}

StandIn& GetStandIn(std::string_view name) {
  const auto found = StandIns().Entries.find(name);
  if (found == StandIns().Entries.end()) throw std::invalid_argument(fmt::format("There is no stand-in \"{}\"", name));
  Entry& entry = found->second;
  if (!entry.Instance) {
    entry.Instance = entry.Make();
    StandIns().Made.push_back(&entry);
  }
  return *entry.Instance;
}

void MakeStandIns() {
  for (const auto& [name, entry] : StandIns().Entries) GetStandIn(name);
}

void DestroyStandIns() {
  for (auto& made = StandIns().Made; !made.empty(); made.pop_back()) made.back()->Instance.reset();
}

}  // namespace platform
