/*
 * Binds the sizes and shares that layouts read from an object; a preferred size left empty falls
 * back to the object's natural size.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement);

void LayoutElement::Bind(Fields& fields) {
  fields("IgnoreLayout", IgnoreLayout);
  fields("MinWidth", MinWidth);
  fields("MinHeight", MinHeight);
  fields("PreferredWidth", PreferredWidth);
  fields("PreferredHeight", PreferredHeight);
  fields("FlexibleWidth", FlexibleWidth);
  fields("FlexibleHeight", FlexibleHeight);
}

}  // namespace engine
