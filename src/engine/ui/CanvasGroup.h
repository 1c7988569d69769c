#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object and everything below it as one, and can keep touches from them.
class CanvasGroup : public Component {
 public:
  /// A group that is faded out still takes touches.
  float Alpha = 1;
  /// When off, the controls below swallow touches without reacting.
  bool Interactable = true;
  /// When off, touches pass through to what lies behind.
  bool BlocksRaycasts = true;

  /// The product of the groups on and above `object`.
  static float AlphaOf(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);

 private:
  void Bind(Fields& fields) override;
};

}  // namespace engine
