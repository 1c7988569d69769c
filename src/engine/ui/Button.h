#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;

/// Raises `OnClick` when tapped. A template may wire it up too: `OnClick: [{Target: .., Method: Close}]`.
class Button : public Control {
 public:
  Event<> OnClick;
  /// Shown on `TargetImage`, where set, while the button is held and while it is not interactable.
  SpriteRef PressedSprite;
  SpriteRef DisabledSprite;
  /// By default the image of the button's own object.
  Handle<Image> TargetImage;

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;

 private:
  void OnLateUpdate() override;

  bool _swapped = false;
};

}  // namespace engine
