/*
 * Registers both mask components and binds the settings of `Mask`; `RectMask` has none to bind.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Mask);
ENGINE_COMPONENT(RectMask);

void Mask::Bind(Fields& fields) {
  fields("Inverse", Inverse);
  fields("ShowGraphic", ShowGraphic);
  fields("CutsSiblings", CutsSiblings);
}

}  // namespace engine
