#pragma once

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class DrawList;
class SceneObject;
struct CanvasNode;

/// Walks one canvas into a draw list, without allocating.
class CanvasPainter {
 public:
  static void Paint(DrawList& list, const Canvas& canvas, const Mat4& canvasToScreen);

 private:
  /// What an object hands down to its children.
  struct Frame {
    Mat4 ToScreen;
    Rect Bounds;
    float Alpha;
  };

  CanvasPainter(DrawList& list, bool onScreenCanvas) : _list(list), _onScreenCanvas(onScreenCanvas) {}

  /// Answers whether it leaves a mask in force for the siblings that follow.
  bool PaintObject(const SceneObject& object, const CanvasNode& node, Frame frame);
  void PaintChildren(const SceneObject& object, const Frame& frame);

  DrawList& _list;
  bool _onScreenCanvas;
};

}  // namespace engine
