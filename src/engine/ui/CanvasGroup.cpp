/*
 * Binds a group's settings and, by climbing the parents recursively, works out fading and whether
 * controls may react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Fields& fields) {
  fields("Alpha", Alpha);
  fields("Interactable", Interactable);
  fields("BlocksRaycasts", BlocksRaycasts);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
  const CanvasGroup* group = object.Peek<CanvasGroup>();
  // A disabled group counts as 1. Groups multiply: 0.5 under a parent at 0.5 gives 0.25.
  const float own = group && group->IsEnabled() ? Clamp01(group->Alpha) : 1;
  return object.Parent() ? own * AlphaOf(*object.Parent()) : own;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const CanvasGroup* group = object.Peek<CanvasGroup>();
  if (group && group->IsEnabled() && !group->Interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace engine
