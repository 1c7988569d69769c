/*
 * Passes clicks on to `OnClick` while the control reacts, and overrides the image's sprite by the
 * button's state in its late update.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Bind(Fields& fields) {
  Control::Bind(fields);
  // Set before the fields are read, so that a template can replace it.
  TargetImage = Get<Image>();
  fields("TargetImage", TargetImage);
  fields("PressedSprite", PressedSprite);
  fields("DisabledSprite", DisabledSprite);
  std::vector<Call> calls;
  fields("OnClick", calls);
  for (const Call& call : calls) OnClick.Add(call);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (Reacts()) OnClick();
}

void Button::OnLateUpdate() {
  const SpriteRef sprite = !Interactable ? DisabledSprite : IsPressed() ? PressedSprite : nullptr;
  // After a swap ends, null is written once to lift the override; from then on the image is left
  // alone.
  const bool wasSwapped = std::exchange(_swapped, sprite != nullptr);
  if ((sprite || wasSwapped) && TargetImage) TargetImage->OverrideSprite = sprite;
}

}  // namespace engine
