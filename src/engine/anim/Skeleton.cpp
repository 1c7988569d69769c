/*
 * Switches a slot's picture by finding the bone by name and making active just those children that
 * bear the attachment's name.
 */
#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

// Searches a child's whole subtree before its next sibling, so of two bones with one name the
// first met this way wins.
ObjectRef FindBone(const SceneObject& root, std::string_view name) {
  for (const auto& child : root.ChildNodes()) {
    if (const ObjectRef found = child->Name == name ? child.get() : FindBone(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

ENGINE_COMPONENT(Skeleton);

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const ObjectRef bone = FindBone(*Object(), slot);
  if (!bone || !bone->Find(attachment)) {
    return Log::Error("{} has no attachment \"{}\" in \"{}\"", Object()->Path(), attachment, slot);
  }
  for (const ObjectRef& child : bone->Children()) child->SetActive(child->Name == attachment);
}

}  // namespace engine
