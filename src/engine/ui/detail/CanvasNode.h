#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Mask;

/// The running components of one object that a walk over a canvas minds.
struct CanvasNode {
  explicit CanvasNode(const SceneObject& object);

  /// Whether a walk that comes from above stops here: the canvas is switched off, or has a turn of its own.
  bool IsApart(bool onScreenCanvas) const;

  Graphic* Picture = nullptr;
  const CanvasGroup* Group = nullptr;
  const Mask* Shape = nullptr;
  // These two whether running or not.
  const Control* Pressable = nullptr;
  const Canvas* OwnCanvas = nullptr;
  bool Clips = false;
};

/// A canvas that is drawn and touched as a whole, in its turn.
struct CanvasLayer {
  const Canvas* Source;
  /// Place in the tree.
  size_t Index;

  /// Fills `layers` with those of the scene from back to front, the canvases in the world first.
  static void Collect(std::vector<CanvasLayer>& layers);
};

/// The point of a plane that `toScreen` shows at `screenPoint`. Nothing when the plane is scaled to a line or less.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 screenPoint);

/// Maps the object's own space to screen pixels, after the division by w.
Mat4 ScreenMatrixOf(const SceneObject& object);

}  // namespace engine
