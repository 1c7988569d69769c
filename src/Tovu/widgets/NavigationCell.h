#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tovu {

/// One tab of the `NavigationBar`. Selected, its "Icon" is raised and its "Text" shows.
class NavigationCell : public engine::Component {
 public:
  static constexpr float ICON_NORMAL_ANCHOREDY = -120;
  static constexpr float ICON_SELECT_ANCHOREDY = -77;

  float IconScale = 1;
  engine::SpriteRef NormalTexture;
  engine::SpriteRef HighlightTexture;

  engine::Event<>& OnClick() const;
  /// Without animation.
  void Init(bool select) { TakeLook(select).Complete(); }
  void SetSelected(bool select) { TakeLook(select); }

 private:
  void Bind(engine::Fields& fields) override;
  /// Starts the change to the look of a selected or a resting tab.
  engine::Tween TakeLook(bool select);

  engine::Tween _change;
};

}  // namespace Tovu
