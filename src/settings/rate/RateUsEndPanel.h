#pragma once

#include "engine/scene/Component.h"

/// Thanks the player for a rating that has arrived.
class RateUsEndPanel : public engine::Component {
 public:
  static void Show(engine::ObjectRef parent);

  void ColsePanel();

 private:
  void OnCreate() override;
};
