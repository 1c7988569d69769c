/*
 * Binds the shared settings, and asks a layout for the object's present size unless a subclass
 * overrides that.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

float Graphic::PreferredWidth() const { return Object()->Size().x; }

float Graphic::PreferredHeight() const { return Object()->Size().y; }

void Graphic::Bind(Fields& fields) {
  fields("Color", Color);
  fields("RaycastTarget", RaycastTarget);
}

}  // namespace engine
