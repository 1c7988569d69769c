#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace platform {

/// Stands in for a page of the system or of another app, over everything else and across scenes. Its template names a
/// button to confirm and, if it has them, one to cancel and a field to fill in first.
class StandInSheet : public engine::Component {
 public:
  /// Gets what was typed, without blanks at its ends; nothing on cancel.
  using Callback = std::function<void(std::optional<std::string> answer)>;

  /// `done` runs exactly once.
  static void Show(std::string_view key, Callback done);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  engine::Task<> Confirm();
  void Answer(std::optional<std::string> answer);

  Callback _done;
  engine::Handle<engine::InputField> _input;
  engine::Handle<engine::Button> _confirm;
  engine::Handle<engine::Button> _cancel;
};

}  // namespace platform
