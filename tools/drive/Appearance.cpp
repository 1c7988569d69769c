/*
 * Works out how an object appears on the screen and where a touch would reach it. FindTouchPoint
 * tries points within the object's screen rectangle and asks ObstacleAt about each; an empty
 * answer means that the way is free. TouchPointOf turns the text of an obstacle into an exception.
 */
#include "drive/Appearance.h"

#include <stdexcept>

#include <fmt/format.h>

#include "drive/Target.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Pointers.h"

namespace drive {
namespace {

using engine::Canvas;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

// Null stands both for a missing component and for one that is not running, so callers need a
// single test.
template <class T>
const T* Running(const SceneObject& object) {
  const T* component = object.Peek<T>();
  return component && component->IsRunning() ? component : nullptr;
}

// The corners can change sides on the way to the screen, as in a mirrored object. (30, 5) and (10,
// 20) give a rectangle at (10, 5) of 20 by 15.
Rect ToScreen(const SceneObject& object, Vec2 localCorner, Vec2 oppositeCorner) {
  const Vec2 a = Canvas::LocalToScreen(object, localCorner);
  const Vec2 b = Canvas::LocalToScreen(object, oppositeCorner);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::optional<std::string> ObstacleAt(const SceneObject& object, Vec2 point) {
  if (!Rect{0, 0, engine::Screen::Size().x, engine::Screen::Size().y}.Contains(point)) return "it is off the screen";
  // For an object outside any canvas, whatever HitTest finds at the point counts as in the way.
  if (Canvas::RootOf(object)) return engine::Pointers::Obstacle(object, point);
  if (const engine::ObjectRef cover = engine::Pointers::HitTest(point)) return PathOf(*cover) + " is in the way";
  return {};
}

}  // namespace

std::pair<bool, int> SortOrderOf(const SceneObject& object) {
  const engine::Handle<Canvas> root = Canvas::RootOf(object);
  // Climbs from the object itself to the nearest canvas that sets its own order, or else to the
  // root. A canvas between them without OverrideSorting is passed over. Without a root the loop
  // does not run.
  for (const SceneObject* above = &object; root && above; above = above->Parent().Get()) {
    const Canvas* canvas = above->Peek<Canvas>();
    if (canvas && (canvas->OverrideSorting || canvas == root.Get())) return {!root->WorldSpace, canvas->SortingOrder};
  }
  return {false, 0};
}

Rect ScreenRectOf(const SceneObject& object) {
  // The box goes before the sprite, so an object with both is measured by the area that takes
  // touches, not by its picture.
  if (const auto* box = object.Peek<engine::BoxCollider>()) {
    return ToScreen(object, box->Center - box->Size / 2.0f, box->Center + box->Size / 2.0f);
  }
  if (const auto* sprite = object.Peek<engine::SpriteRenderer>()) {
    return ToScreen(object, sprite->LocalBounds().Min(), sprite->LocalBounds().Max());
  }
  return Canvas::ScreenRect(object);
}

float AlphaOf(const SceneObject& object) {
  float own = 1;
  if (const auto* graphic = object.Peek<engine::Graphic>()) own = graphic->Color.A;
  // A sprite's colour replaces a graphic's if both are there; an object with neither counts as
  // opaque. An own alpha of 0.5 in a group at 0.5 gives 0.25.
  if (const auto* sprite = object.Peek<engine::SpriteRenderer>()) own = sprite->Color.A;
  return own * engine::CanvasGroup::AlphaOf(object);
}

std::optional<std::string> TextOf(const SceneObject& object) {
  if (const auto* text = Running<engine::Text>(object)) return text->Shown();
  return {};
}

std::optional<std::string> SpriteOf(const SceneObject& object) {
  engine::SpriteRef sprite;
  if (const auto* image = Running<engine::Image>(object)) sprite = image->ShownSprite();
  if (const auto* renderer = Running<engine::SpriteRenderer>(object)) sprite = renderer->Sprite;
  // A component that runs without a sprite gives no key, just like a missing component.
  return sprite ? std::optional(sprite->Key) : std::nullopt;
}

std::optional<Vec2> FindTouchPoint(const SceneObject& object) {
  // The middle first. A player would also find a button that is half scrolled away, or a backdrop round its dialog.
  constexpr float SHARES[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  const Rect rect = ScreenRectOf(object);
  // Tries up to 25 points, all a little inside the edges: on a rectangle 200 wide, the outermost
  // are 10 from the sides.
  for (const float x : SHARES) {
    for (const float y : SHARES) {
      const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
      if (!ObstacleAt(object, point)) return point;
    }
  }
  return {};
}

Vec2 TouchPointOf(const SceneObject& object) {
  // The centre was the first point tried, so if none was found, ObstacleAt has an answer for it
  // and value() below holds one.
  if (const std::optional<Vec2> point = FindTouchPoint(object)) return *point;
  throw std::runtime_error(
      fmt::format("Cannot touch {}: {}", PathOf(object), ObstacleAt(object, ScreenRectOf(object).Center()).value()));
}

bool TakesTouches(const SceneObject& object) {
  // A handler counts by being there, a box collider only while it runs.
  return object.Peek<engine::PressHandler>() || object.Peek<engine::DragHandler>() ||
         Running<engine::BoxCollider>(object);
}

}  // namespace drive
