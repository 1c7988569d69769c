#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"

/// Turns the keys that an animation's "ExecuteBridge" events carry into the calls that a template wires up.
class AnimEventBridge : public engine::Component {
 public:
  struct Bridge {
    std::string EventName;
    std::vector<engine::Call> EventDelegate;

    void Bind(engine::Fields& fields);
  };

  std::vector<Bridge> EventsBridge;

  /// Makes the calls of the first bridge of that name.
  void ExecuteBridge(std::string_view key);

 private:
  void Bind(engine::Fields& fields) override { fields("EventsBridge", EventsBridge); }
  bool OnMessage(std::string_view method, const std::string& argument) override;
};
