#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// On or off; a tap changes which.
class Toggle : public Control {
 public:
  Event<bool> OnValueChanged;
  /// Active while the toggle is on. By default the child "Checkmark".
  ObjectRef Checkmark;

  bool IsOn() const { return _isOn; }
  /// Raises `OnValueChanged` if that is a change.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  bool _isOn = false;
};

}  // namespace engine
