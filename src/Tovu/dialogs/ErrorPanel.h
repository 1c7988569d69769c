#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The framework's plain error pop-up. Without a text it shows the general one.
class ErrorPanel : public engine::Component {
 public:
  static constexpr const char* PATH = "Common/Prefab/ErrorPanel.prefab";
  static constexpr const char* DEFAULT_KEY = "ErrorPanel-Content";

  /// On the current canvas.
  static engine::Task<> Show(std::string text);

  void SetText(std::string text);

 private:
  void OnCreate() override;

  engine::ObjectRef _content;
};
