#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputField;
}

namespace platform {

/// Stands in for a login provider's page: asks for a name, over everything else and across scenes.
class SignInSheet : public engine::Component {
 public:
  /// Gets the name, or an empty text on cancel.
  using Callback = std::function<void(const std::string& name)>;

  static constexpr const char* TEMPLATE = "Platform/SignInSheet";

  /// `done` runs exactly once.
  static void Show(Callback done);

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Task<> Confirm();
  void Answer(const std::string& name);

  Callback _done;
  engine::Handle<engine::InputField> _name;
};

}  // namespace platform
