#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace engine {

/// The top of a tree of graphics.
///
/// A screen canvas covers the screen and is scaled so that the whole design fits. Its world space is the screen's
/// pixels from the bottom left, so `Position()` of anything on it is a screen point. Screen canvases draw by rising
/// `SortingOrder`, then in the order of the tree. A canvas inside another only gives its part of the tree a sorting
/// order of its own. Any canvas takes touches only with a `Raycaster` beside it.
class Canvas : public Drawable {
 public:
  /// Keeps its object's size and transform, and is seen by cameras like a sprite.
  bool WorldSpace = false;
  /// For a nested canvas: without this it draws in its place in the tree.
  bool OverrideSorting = true;

  /// The outermost canvas on or above `object`. Absent when there is none.
  static Handle<Canvas> RootOf(const SceneObject& object);
  /// The point of the object's own space that is seen at a screen point, whatever canvas it is on.
  static Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
  /// Through the main camera for an object that is not on a screen canvas.
  static Vec2 LocalToScreen(const SceneObject& object, Vec2 localPoint);
  /// The upright box round the object's rectangle, in screen pixels.
  static Rect ScreenRect(const SceneObject& object);

  /// Adds all screen canvases to the list.
  static void DrawScreen(DrawList& list);
  void Draw(DrawList& list, const Mat4& worldToScreen) override;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override { FitScreen(); }
  void OnEnable() override { FitScreen(); }
  void OnUpdate() override { FitScreen(); }
  void FitScreen();

  bool _fitted = false;
};

/// Lets the canvas on its object take touches.
class Raycaster final : public Component {};

}  // namespace engine
