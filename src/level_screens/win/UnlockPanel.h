#pragma once

#include "engine/scene/Component.h"

/// What the panels that announce an unlock share: from them the player goes on to the next level.
class UnlockPanel : public engine::Component {
 protected:
  /// The first call starts the next level, or opens the streak event if that began during this one.
  void GoOn();
};
