#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
}

namespace Tovu {

/// A number in "Text" between a "DecreaseButton" and an "IncreaseButton". Holding a button repeats its step.
class Steppers : public engine::Component {
 public:
  /// Each at most once for a press.
  std::function<void()> OnMaxValueExceeded;
  std::function<void()> OnMinValueExceeded;
  int StepCount = 1;
  /// Seconds of holding before the step repeats.
  float Ping = 1;
  int MaxCount = 100;
  int MinCount = 0;

  /// Clamps to the bounds.
  void SetNumber(int num);
  int GetNumber() const { return _number; }
  void StopRepeat() { _repeat.Stop(); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void Hook(std::string_view button, int direction);
  engine::Routine Repeat(engine::Handle<engine::Button> button, int direction);
  void Step(int direction);

  int _number = 0;
  bool _hasNoticeExceeded = false;
  engine::Routine _repeat;
};

}  // namespace Tovu
