/*
 * Turns presses on two buttons into steps of a bounded number. Pressing starts a delayed repeat;
 * releasing stops it and makes one step, so a tap shorter than `Ping` counts once. Both ways go
 * through `Step`, and `SetNumber` clamps the result and shows it.
 */
#include "Tovu/widgets/Steppers.h"

#include "Tovu/buttons/Tovu_Button.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float REPEAT_INTERVAL = 0.1f;

}  // namespace

ENGINE_COMPONENT(Steppers);

void Steppers::Bind(Fields& fields) {
  fields("StepCount", StepCount);
  fields("Ping", Ping);
  fields("MaxCount", MaxCount);
  fields("MinCount", MinCount);
}

void Steppers::OnStart() {
  Hook("DecreaseButton", -1);
  Hook("IncreaseButton", 1);
}

void Steppers::Hook(std::string_view button, int direction) {
  const auto kitButton = Find<Tovu_Button>(button);
  kitButton->OnPointerDownEvenet.Add(this, [this, kitButton, direction] {
    StopRepeat();
    _hasNoticeExceeded = false;
    _repeat = Repeat(kitButton->Button(), direction);
  });
  kitButton->OnPointerUpEvent.Add(this, [this, direction] {
    StopRepeat();
    Step(direction);
    _hasNoticeExceeded = false;
  });
}

Routine Steppers::Repeat(Handle<Button> button, int direction) {
  // With a `Ping` of 1, the first repeated step comes after a second and the next ones 0.1 seconds
  // apart.
  co_await Seconds(Ping);
  // A button that is switched off under the finger reports no release.
  while (button->Reacts()) {
    Step(direction);
    co_await Seconds(REPEAT_INTERVAL);
  }
}

void Steppers::Step(int direction) {
  const int next = _number + direction * StepCount;
  // Reaching a bound exactly gives no notice: with a maximum of 100, a step of 10 from 90 is
  // silent, but from 95 it notifies and ends at 100.
  const bool exceeds = direction > 0 ? next > MaxCount : next < MinCount;
  if (exceeds && !std::exchange(_hasNoticeExceeded, true)) {
    if (const auto notify = direction > 0 ? OnMaxValueExceeded : OnMinValueExceeded) notify();
  }
  SetNumber(next);
}

void Steppers::SetNumber(int num) {
  _number = std::max(std::min(num, MaxCount), MinCount);
  Find<Text>("Text")->Content = std::to_string(_number);
}

}  // namespace Tovu
