/*
 * Builds a fully transparent image stretched to its parent's edges, and returns the component that
 * can remove it again.
 */
#include "Tovu/overlays/ClickBlocker.h"

#include "engine/ui/Image.h"

using namespace engine;

Handle<ClickBlocker> ClickBlocker::Show(ObjectRef parent) {
  const ObjectRef object = SceneObject::Create("ClickBlocker", parent);
  object->Add<Image>()->Color = {0, 0, 0, 0};
  object->AnchorMin = Vec2(0);
  object->AnchorMax = Vec2(1);
  object->SetOffsets(Vec2(0), Vec2(0));
  return object->Add<ClickBlocker>();
}
