/*
 * Finds the topmost object that takes a touch by going through the painter's order backwards: last
 * canvas first, last child first, children before their parent. Each object's plane is mapped from
 * the screen anew, so rotated and world canvases work the same way. Nothing is changed in the
 * scene.
 */
#include "engine/ui/detail/HitTest.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/CanvasNode.h"

namespace engine {
namespace {

bool HasRaycaster(const SceneObject& object) {
  const Raycaster* raycaster = object.Peek<Raycaster>();
  return raycaster && raycaster->IsRunning();
}

// Needed for groups above a canvas; `Search` checks those from the canvas down.
bool LetsTouchesThrough(const SceneObject& object) {
  const CanvasGroup* group = object.Peek<CanvasGroup>();
  return (group && group->IsRunning() && !group->BlocksRaycasts) ||
         (object.Parent() && LetsTouchesThrough(*object.Parent()));
}

// An object without a visible picture can still be hit if it takes presses or scrolls.
bool IsTarget(const SceneObject& object, const CanvasNode& node) {
  const bool pictureShows = node.Picture && (!node.Shape || node.Shape->ShowGraphic);
  return (pictureShows && node.Picture->RaycastTarget) || TakesPresses(object) || object.Peek<ScrollView>();
}

/// One point, tried against one canvas from front to back.
struct Probe {
  Vec2 Point;
  bool OnScreenCanvas;

  SceneObject* Search(SceneObject& object, const CanvasNode& node, const Mat4& toScreen, const Rect& rect,
                      bool listening) const {
    if (node.Group && !node.Group->BlocksRaycasts) return nullptr;
    // The nearest canvas decides, so a nested one without a running `Raycaster` is deaf even
    // inside one that listens.
    if (node.OwnCanvas) listening = HasRaycaster(object);
    const std::optional<Vec2> local = Unproject(toScreen, Point);
    const bool inside = local && rect.Contains(*local);
    // Only a clip or a normal mask rules out the children here, since children may otherwise reach
    // beyond their parent's rectangle.
    if (!inside && (node.Clips || (node.Shape && !node.Shape->Inverse))) return nullptr;

    const auto children = object.ChildNodes();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (SceneObject* hit = SearchChild(**child, toScreen, rect, listening)) return hit;
    }
    return inside && listening && IsTarget(object, node) ? &object : nullptr;
  }

  SceneObject* SearchChild(SceneObject& child, const Mat4& parentToScreen, const Rect& parentRect,
                           bool listening) const {
    if (!child.IsActiveSelf()) return nullptr;
    const CanvasNode node(child);
    if (node.IsApart(OnScreenCanvas)) return nullptr;
    return Search(child, node, parentToScreen * child.LocalMatrix(parentRect), child.LocalRect(parentRect), listening);
  }
};

}  // namespace

ObjectRef FindHit(Vec2 screenPoint) {
  // Static to reuse its storage; `Collect` empties it on each call.
  static std::vector<CanvasLayer> layers;
  CanvasLayer::Collect(layers);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    SceneObject& top = *layer->Source->Object();
    // A screen canvas without a `Raycaster` is still searched, because a canvas nested in it may
    // have one.
    if (LetsTouchesThrough(top) || (layer->Source->WorldSpace && !HasRaycaster(top))) continue;
    const Probe probe{screenPoint, !layer->Source->WorldSpace};
    if (SceneObject* hit = probe.Search(top, CanvasNode(top), ScreenMatrixOf(top), top.LocalRect(), false)) return hit;
  }
  return nullptr;
}

// Counts handlers that are not running too, so a switched-off button still holds the touch instead
// of passing it to an ancestor.
bool TakesPresses(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* handler = dynamic_cast<const PressHandler*>(component.get());
    return handler && handler->TakesPresses();
  });
}

}  // namespace engine
