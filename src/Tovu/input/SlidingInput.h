#pragma once

#include <string>

#include "engine/ui/InputField.h"

/// Stands beside a multi-line `InputField`. Its label grows with the rows of the text and slides up so that the last
/// three stay in view.
class SlidingInput : public engine::Component {
 public:
  engine::Handle<engine::InputField> InputField() const { return Get<engine::InputField>(); }

 private:
  void OnCreate() override;
  void OnValueChanged(const std::string& value);
  int CountRows(const std::string& value) const;
  void Layout();

  int _row = 0;
};
