#pragma once

#include "engine/scene/Component.h"

/// Keeps its stretched object out of the notch, the bottom inset and the banner, as the banner comes and goes.
class SafeArea : public engine::Component {
 public:
  /// Does that once for any stretched object.
  static void Fit(engine::ObjectRef object);

 private:
  void OnCreate() override { Relayout(); }
  void OnEnable() override;
  void OnDisable() override;
  void Relayout() { Fit(Object()); }
};
