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
  void Init(bool select);
  void SetSelected(bool select);

 private:
  void Bind(engine::Fields& fields) override;
  void Highlight();
  void Restore();
  void ChangeLook(engine::SpriteRef picture, float iconScale, float iconY, float labelAlpha, float labelTime);

  engine::Tween _change;
};

}  // namespace Tovu
