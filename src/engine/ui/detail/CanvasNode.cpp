/*
 * Provides what painting and hit testing share: the order of the canvases, a summary of one
 * object's components, and the mapping between an object's plane and the screen. `CollectBelow`
 * gives a canvas its own turn, and `IsApart` makes walks from above skip it, so the two must
 * change together.
 */
#include "engine/ui/detail/CanvasNode.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

template <class T>
bool Take(Component* component, T*& slot) {
  // A match that is not running still answers true, which spares the caller further checks, but
  // leaves the slot as it was.
  T* match = dynamic_cast<T*>(component);
  if (match && component->IsRunning()) slot = match;
  return match != nullptr;
}

// An inactive object or a canvas that is off hides its whole subtree. A nested canvas gets a layer
// only if it overrides sorting; otherwise it belongs to the one around it.
void CollectBelow(const SceneObject& object, bool nested, std::vector<CanvasLayer>& layers) {
  if (!object.IsActiveSelf()) return;
  if (const Canvas* canvas = object.Peek<Canvas>()) {
    if (!canvas->IsRunning()) return;
    if (!nested || canvas->OverrideSorting) layers.push_back({canvas, layers.size()});
    if (canvas->WorldSpace) return;
    nested = true;
  }
  for (const auto& child : object.ChildNodes()) CollectBelow(*child, nested, layers);
}

}  // namespace

CanvasNode::CanvasNode(const SceneObject& object) {
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (Take(component, Picture) || Take(component, Group) || Take(component, Shape)) continue;
    // A button that its click has switched off for a moment still springs back.
    if (const auto* control = dynamic_cast<Control*>(component)) Pressable = control;
    if (const auto* canvas = dynamic_cast<Canvas*>(component)) OwnCanvas = canvas;
    // Compares the exact type, so a class derived from `RectMask` would not clip here.
    Clips = Clips || (component->IsRunning() && typeid(*component) == typeid(RectMask));
  }
}

bool CanvasNode::IsApart(bool onScreenCanvas) const {
  if (!OwnCanvas) return false;
  return !OwnCanvas->IsRunning() || OwnCanvas->WorldSpace || (onScreenCanvas && OwnCanvas->OverrideSorting);
}

void CanvasLayer::Collect(std::vector<CanvasLayer>& layers) {
  layers.clear();
  for (const auto& root : Scene::Roots()) CollectBelow(*root, false, layers);
  // False sorts before true, which puts world canvases first. The index settles equal sorting
  // orders by place in the tree, as the sort itself is not stable.
  std::ranges::sort(layers, {}, [](const CanvasLayer& layer) {
    return std::tuple(!layer.Source->WorldSpace, layer.Source->SortingOrder, layer.Index);
  });
}

std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 screenPoint) {
  const auto withoutZ = [&](int column) {
    return glm::dvec3(toScreen[column].x, toScreen[column].y, toScreen[column].w);
  };
  // Points of the plane have z = 0, so that column drops out and a 3x3 matrix remains to invert.
  // Its result is (x, y, 1) / w, hence the division below.
  const glm::dmat3 plane(withoutZ(0), withoutZ(1), withoutZ(3));
  if (glm::determinant(plane) == 0) return std::nullopt;
  const glm::dvec3 point = glm::inverse(plane) * glm::dvec3(screenPoint, 1);
  // Rejects points behind the camera, and NaN too.
  if (!(point.z > 0)) return std::nullopt;
  return Vec2(point / point.z);
}

Mat4 ScreenMatrixOf(const SceneObject& object) {
  const Handle<Canvas> root = Canvas::RootOf(object);
  const Handle<Camera> camera = root && !root->WorldSpace ? nullptr : Camera::Main();
  return camera ? camera->WorldToScreenMatrix() * object.WorldMatrix() : object.WorldMatrix();
}

}  // namespace engine
