#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Keeps its object invisible until it fades it in.
class FadeInAnim : public engine::Component {
 public:
  bool PlayOnStart = true;
  float Duration = 0.16f;

  engine::Tween Play();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
};
