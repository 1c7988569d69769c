/*
 * Keeps an on/off state, mirrors it in the checkmark's active state, and flips it on a click.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
  Control::Bind(fields);
  Checkmark = Find("Checkmark");
  fields("Checkmark", Checkmark);
  fields("IsOn", _isOn);
}

// Applies the bound state to the checkmark without telling listeners.
void Toggle::OnCreate() { SetOnWithoutNotify(_isOn); }

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  SetOnWithoutNotify(on);
  OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  _isOn = on;
  if (Checkmark) Checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Reacts()) SetOn(!_isOn);
}

}  // namespace engine
