/*
 * Picks the light that `StarPicker` pulses and switches the other one off. The base reverses the
 * stars in a right-to-left layout, so there the light under star1 is kept.
 */
#include "settings/framework/rate/StarBox.h"

#include <utility>

#include "core/utils/UiUtils.h"

namespace Brisko::Dialog {

ENGINE_COMPONENT(StarBox);

void StarBox::OnCreate() {
  StarPicker::OnCreate();
  _light = Find("star5/Light");
  engine::ObjectRef unused = Find("star1/Light");
  if (UiUtils::IsUiRtl()) std::swap(_light, unused);
  unused->SetActive(false);
}

}  // namespace Brisko::Dialog
