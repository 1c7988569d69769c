#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

/// Base of the account pop-ups, whose parts lie under "Bg".
class AccountPanel : public engine::Component {
 protected:
  engine::Event<>& OnClickOf(const std::string& button) const { return Find<engine::Button>("Bg/" + button)->OnClick; }
  /// Its buttons are dead from now on.
  void Close();
  /// After a sign-out or a deletion: the new account gets its first level and its starting tools.
  static void StartAfresh();
};
