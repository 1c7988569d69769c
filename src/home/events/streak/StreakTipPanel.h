#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Explains the win streak in three pictures. Once they have all come in, a tap anywhere closes it.
class StreakTipPanel : public engine::Component {
  void OnStart() override { Present(); }
  engine::Task<> Present();
};
