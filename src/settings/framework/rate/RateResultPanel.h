#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Tells whether a rating from the framework's form has arrived. Its template closes it.
class RateResultPanel : public engine::Component {
 public:
  static constexpr const char* PATH = "Rate/Prefab/RateResultPanel.prefab";

  static engine::Task<> Show(engine::ObjectRef parent, bool isSuccess);

  void UpdateLocalization(bool isSuccess);
};
