#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The topmost object of any canvas that takes a touch at this screen point.
ObjectRef FindHit(Vec2 screenPoint);

/// Whether a press that reaches the object goes no further up the tree.
bool TakesPresses(const SceneObject& object);

}  // namespace engine
