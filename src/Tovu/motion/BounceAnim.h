#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Grows its object from nothing, with a small overshoot.
class BounceAnim : public engine::Component {
 public:
  bool PlayOnStart = true;

  engine::Tween Play();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override { Object()->SetScale(0); }
  void OnStart() override;
};
