#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes objects from the built templates. A key resolves with or without ".prefab".
///
/// An object's properties in a template:
///   active, name, layer
///   pos: [x, y] or [x, y, z], from the anchor        size: [width, height]
///   scale: one number or a list                      rotation: degrees about z, or [x, y, z]
///   anchor, pivot: [x, y] or a name: center, top, bottom, left, right, top-left, top-right, bottom-left, bottom-right
///   anchor: [minX, minY, maxX, maxY] spans part of the parent, and `size` then adds to that
///   stretch: true, an inset, or insets [left, top, right, bottom] to fill the parent; x or y to fill along that axis
///   only, where `size` then adds to the parent's
class Templates {
 public:
  /// Builds the whole tree, runs the creation hooks and returns, all at once. An unknown key is logged and gives none.
  static ObjectRef Instantiate(std::string_view key, ObjectRef parent = {});
  /// A new object from the part of a template that `original` was made from, as the template has it.
  static ObjectRef Copy(ObjectRef original, ObjectRef parent);

  static bool Exists(std::string_view key);
  static std::vector<std::string> Keys();
  /// Builds the template without running any hook and throws it away. What is wrong with it goes to `Problems`.
  static void Check(std::string_view key);
  /// Adds a template in its built form, for tests.
  static void Define(std::string key, std::string_view json);

 private:
  friend class Scene;

  static ObjectRef Build(std::string_view key, ObjectRef parent);
  static ObjectRef Build(const TemplateNode& node, ObjectRef parent);
  static SceneObject& BuildTree(const TemplateNode& node, ObjectRef parent);
  static void BindTree(SceneObject& object);
  static void Wake(ObjectRef object);
};

}  // namespace engine
