#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

// What the player sees of an object, and what a finger meets. Pixels count from the bottom left.
namespace drive {

/// Whether it is on a screen canvas, and its sorting order.
/// Of two objects, that with the greater order lies on top; with equal orders, the later in the tree.
std::pair<bool, int> SortOrderOf(const engine::SceneObject& object);
engine::Rect ScreenRectOf(const engine::SceneObject& object);
/// Its own opacity times that of the groups above it.
float AlphaOf(const engine::SceneObject& object);
/// Without markup.
std::optional<std::string> TextOf(const engine::SceneObject& object);
std::optional<std::string> SpriteOf(const engine::SceneObject& object);

/// A point at which a touch reaches the object, if there is one.
std::optional<engine::Vec2> FindTouchPoint(const engine::SceneObject& object);
/// Throws, naming the obstacle, if there is none.
engine::Vec2 TouchPointOf(const engine::SceneObject& object);
/// Whether the object handles touches itself: a button, a slider, a list, a good.
bool TakesTouches(const engine::SceneObject& object);

}  // namespace drive
