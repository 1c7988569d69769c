#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace drive {

/// Every active object at and below `top`, parents first. Without `top`, of the whole scene.
std::vector<engine::ObjectRef> ActiveObjects(engine::ObjectRef top = {});

/// The topmost active object that a TARGET names, or none. A TARGET is the end of a path (`Hud/Time/Text`), where any
/// step may be `@Class` for an object with that component, and may end in `[n]` to choose among active namesakes, from
/// 0.
engine::ObjectRef FindTarget(std::string_view target);
/// Throws if there is none.
engine::ObjectRef RequireTarget(std::string_view target);

/// The full path in the same notation.
std::string PathOf(const engine::SceneObject& object);

/// Whether the component is of the class of that name, without its namespace, or derives from it.
bool IsOfClass(const engine::Component& component, std::string_view className);
bool HasComponent(const engine::SceneObject& object, std::string_view className);

}  // namespace drive
