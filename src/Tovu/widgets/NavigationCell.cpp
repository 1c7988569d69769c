#include "Tovu/widgets/NavigationCell.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float RESTING_SCALE = 0.9f;
constexpr float ICON_TIME = 0.16f;
constexpr float LABEL_IN_TIME = 0.2f;
constexpr float LABEL_OUT_TIME = 0.1f;

}  // namespace

ENGINE_COMPONENT(NavigationCell);

void NavigationCell::Bind(Fields& fields) {
  fields("IconScale", IconScale);
  fields("NormalTexture", NormalTexture);
  fields("HighlightTexture", HighlightTexture);
}

Event<>& NavigationCell::OnClick() const { return Get<Button>()->OnClick; }

Tween NavigationCell::TakeLook(bool select) {
  const ObjectRef icon = Find("Icon");
  icon->Get<Image>()->Sprite = select ? HighlightTexture : NormalTexture;
  _change.Kill();
  _change = Sequence(this)
                .Append(tween::Scale(icon, select ? IconScale : RESTING_SCALE * IconScale, ICON_TIME))
                .Join(tween::AnchoredMoveY(icon, select ? ICON_SELECT_ANCHOREDY : ICON_NORMAL_ANCHOREDY, ICON_TIME))
                .Join(tween::Fade(Find<Text>("Text"), select ? 1 : 0, select ? LABEL_IN_TIME : LABEL_OUT_TIME));
  return _change;
}

}  // namespace Tovu
