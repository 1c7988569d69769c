/*
 * Fits root canvases to the screen, converts points between the screen and an object's space, and
 * hands canvases to `CanvasPainter`. `DrawScreen` paints those in screen space layer by layer,
 * while `Draw` paints only those in world space, so no canvas is painted by both.
 */
#include "engine/ui/Canvas.h"

#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/detail/CanvasNode.h"
#include "engine/ui/detail/CanvasPainter.h"

namespace engine {
namespace {

Vec2 Project(const Mat4& toScreen, Vec2 point) {
  const Vec4 projected = toScreen * Vec4(point, 0, 1);
  // The division by w matters under a perspective matrix.
  return Vec2(projected) / projected.w;
}

}  // namespace

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(Raycaster);

void Canvas::Bind(Fields& fields) {
  fields("SortingOrder", SortingOrder);
  fields("WorldSpace", WorldSpace);
  fields("OverrideSorting", OverrideSorting);
  // The children are created before their canvas, and already ask for their sizes.
  FitScreen();
}

void Canvas::FitScreen() {
  if (WorldSpace) return;
  SceneObject& object = *Object();
  if (RootOf(object).Get() == this) {
    _fitted = true;
    object.AnchorMin = object.AnchorMax = Vec2(0);
    object.Pivot = Vec2(0.5f);
    object.SetScale(Screen::Scale());
    // Undoes the scale set above: a screen of 1920 x 1080 at scale 2 gets a size of 960 x 540,
    // which still covers it all.
    object.SizeDelta = Screen::Size() / Screen::Scale();
    object.SetPosition({Screen::Size() / 2.f, 0});
  } else if (std::exchange(_fitted, false)) {
    // It was made on its own and has since been put on another canvas.
    object.AnchorMax = Vec2(1);
    object.SetScale(1);
    object.SetOffsets(Vec2(0), Vec2(0));
  }
}

// Asks the parents first, so the outermost canvas wins over nested ones. The result is null if
// there is none on the way up.
Handle<Canvas> Canvas::RootOf(const SceneObject& object) {
  const Handle<Canvas> above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return above ? above : object.Get<Canvas>();
}

Vec2 Canvas::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  // A point that cannot be unprojected gives the local origin.
  return Unproject(ScreenMatrixOf(object), screenPoint).value_or(Vec2(0));
}

Vec2 Canvas::LocalToScreen(const SceneObject& object, Vec2 localPoint) {
  return Project(ScreenMatrixOf(object), localPoint);
}

Rect Canvas::ScreenRect(const SceneObject& object) {
  const Mat4 toScreen = ScreenMatrixOf(object);
  const Rect rect = object.LocalRect();
  // All four corners are needed, since a rotated object may have its extremes at any of them. The
  // result is the upright box around them.
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = Project(toScreen, rect.Min() + rect.Size() * corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Canvas::DrawScreen(DrawList& list) {
  // Static, so that its memory is reused from call to call.
  static std::vector<CanvasLayer> layers;
  CanvasLayer::Collect(layers);
  for (const CanvasLayer& layer : layers) {
    if (!layer.Source->WorldSpace) CanvasPainter::Paint(list, *layer.Source, layer.Source->Object()->WorldMatrix());
  }
}

void Canvas::Draw(DrawList& list, const Mat4&) {
  if (WorldSpace) CanvasPainter::Paint(list, *this, list.Transform());
}

}  // namespace engine
