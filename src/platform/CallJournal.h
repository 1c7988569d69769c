#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace platform {

enum class CallKind { Event, Property, Http, Native, Sound, Vibrate, Url };

/// One thing that left the game.
struct OutwardCall {
  CallKind Kind;
  std::string Name;
  Json Data;
  /// Of a request, or of a call that has more to say, such as which sink took an event.
  Json Details;
};

/// Remembers what the game tells the outside world, for tests to read. It keeps nothing unless it is switched on.
/// Requests, native calls, sounds and URLs are recorded already; sinks and haptics record their own. Main thread only.
class CallJournal {
 public:
  bool Enabled = false;

  /// `details` is an object whose members are shown beside kind, name and data.
  void Record(CallKind kind, std::string name, Json data = {}, Json details = {}) {
    if (Enabled) _calls.push_back({kind, std::move(name), std::move(data), std::move(details)});
  }
  /// The calls since the last time.
  std::vector<OutwardCall> Take() { return std::exchange(_calls, {}); }

 private:
  std::vector<OutwardCall> _calls;
};

CallJournal& Journal();

}  // namespace platform
