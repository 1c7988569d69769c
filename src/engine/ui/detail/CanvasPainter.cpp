/*
 * Walks a canvas depth first, drawing each object before its children so that later ones lie on
 * top. Transform, bounds and alpha are handed down by value, while clips and masks are pushed onto
 * the draw list and must be popped in reverse order. A mask that also cuts siblings outlives its
 * own object, and whoever walks those siblings removes it.
 */
#include "engine/ui/detail/CanvasPainter.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/detail/CanvasNode.h"

namespace engine {
namespace {

Mat4 ScaledAbout(const Mat4& matrix, Vec2 center, float factor) {
  if (factor == 1) return matrix;
  // The shift keeps the center in place: with a center of 50 and a factor of 0.9, 5 + 50 * 0.9 is
  // 50 again.
  return glm::scale(glm::translate(matrix, Vec3(center * (1 - factor), 0)), Vec3(factor, factor, 1));
}

}  // namespace

void CanvasPainter::Paint(DrawList& list, const Canvas& canvas, const Mat4& canvasToScreen) {
  const SceneObject& object = *canvas.Object();
  // The walk starts at the canvas, so the alpha of groups above it is brought in here.
  const Frame frame{canvasToScreen, object.LocalRect(), object.Parent() ? CanvasGroup::AlphaOf(*object.Parent()) : 1};
  if (CanvasPainter(list, !canvas.WorldSpace).PaintObject(object, CanvasNode(object), frame)) list.PopMask();
}

bool CanvasPainter::PaintObject(const SceneObject& object, const CanvasNode& node, Frame frame) {
  if (node.Group) frame.Alpha *= Clamp01(node.Group->Alpha);
  // Ends the whole subtree, before anything is pushed that would need a pop.
  if (frame.Alpha <= 0) return false;
  if (node.Pressable) {
    frame.ToScreen =
        ScaledAbout(frame.ToScreen, frame.Bounds.Center(), node.Pressable->PressScale(frame.Bounds.Size()));
  }

  _list.SetTransform(frame.ToScreen);
  const bool masks = node.Shape && node.Picture;
  if (node.Picture && (!masks || node.Shape->ShowGraphic)) {
    const Color color = node.Picture->Color;
    node.Picture->Draw(_list, frame.Bounds, color.WithAlpha(color.A * frame.Alpha));
    // Set again for the mask's shape, in case `Draw` has changed the transform.
    _list.SetTransform(frame.ToScreen);
  }
  if (masks) {
    _list.BeginMask();
    node.Picture->Draw(_list, frame.Bounds, Color());
    _list.EndMask(node.Shape->Inverse);
  }

  if (node.Clips) _list.PushClip(frame.Bounds);
  PaintChildren(object, frame);
  if (node.Clips) _list.PopClip();

  if (masks && !node.Shape->CutsSiblings) _list.PopMask();
  return masks && node.Shape->CutsSiblings;
}

// Masks left by children add up and apply to the siblings after them, not to those already drawn.
// All are popped once the last child is done.
void CanvasPainter::PaintChildren(const SceneObject& object, const Frame& frame) {
  int masksLeft = 0;
  for (const auto& child : object.ChildNodes()) {
    if (!child->IsActiveSelf()) continue;
    const CanvasNode node(*child);
    if (node.IsApart(_onScreenCanvas)) continue;
    const Frame own{frame.ToScreen * child->LocalMatrix(frame.Bounds), child->LocalRect(frame.Bounds), frame.Alpha};
    if (PaintObject(*child, node, own)) ++masksLeft;
  }
  for (; masksLeft > 0; --masksLeft) _list.PopMask();
}

}  // namespace engine
