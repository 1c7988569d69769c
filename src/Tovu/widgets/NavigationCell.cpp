/*
 * Moves a tab between its selected and resting looks. Both go through `ChangeLook`, which swaps
 * the picture at once and animates the icon's scale, its height and the label's opacity.
 */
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

// A factor on `IconScale`, so an `IconScale` of 1.2 rests at 1.08.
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

void NavigationCell::Init(bool select) {
  SetSelected(select);
  // Jumps the sequence that was just started to its end.
  _change.Complete();
}

void NavigationCell::SetSelected(bool select) { select ? Highlight() : Restore(); }

void NavigationCell::Highlight() { ChangeLook(HighlightTexture, IconScale, ICON_SELECT_ANCHOREDY, 1, LABEL_IN_TIME); }

void NavigationCell::Restore() {
  ChangeLook(NormalTexture, RESTING_SCALE * IconScale, ICON_NORMAL_ANCHOREDY, 0, LABEL_OUT_TIME);
}

void NavigationCell::ChangeLook(SpriteRef picture, float iconScale, float iconY, float labelAlpha, float labelTime) {
  const ObjectRef icon = Find("Icon");
  icon->Get<Image>()->Sprite = std::move(picture);
  // Otherwise a quick second change would leave two sequences moving the same icon and label.
  _change.Kill();
  // The three parts start together; the label may finish before or after the icon.
  _change = Sequence(this)
                .Append(tween::Scale(icon, iconScale, ICON_TIME))
                .Join(tween::AnchoredMoveY(icon, iconY, ICON_TIME))
                .Join(tween::Fade(Find<Text>("Text"), labelAlpha, labelTime));
}

}  // namespace Tovu
