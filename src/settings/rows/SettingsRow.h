#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

/// Base of the rows of the settings dialog. It stands beside the row's `Button`.
class SettingsRow : public engine::Component {
 public:
  virtual void OnClickButton() = 0;

 protected:
  /// An override calls the base.
  void OnStart() override { Get<engine::Button>()->OnClick.Add(this, &SettingsRow::OnClickButton); }
};
