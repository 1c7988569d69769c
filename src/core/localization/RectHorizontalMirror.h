#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Mirrors parts of a screen, once, when it starts in a right-to-left language.
class RectHorizontalMirror : public engine::Component {
 public:
  std::vector<engine::ObjectRef> MirrorNodeList;
  /// Turned round, so that an arrow points the other way.
  std::vector<engine::ObjectRef> RotateNodeList;

  /// Swaps left and right in the object's place, and in the alignment of its text and layout.
  static void SetMirror(engine::ObjectRef node);

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
};
