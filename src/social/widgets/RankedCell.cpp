/*
 * Draws what the ranked rows of a list have in common. ShowEntry picks the background, colours and
 * badge of a row and remembers whether it is the player's own. ShowCaption and ShowNumber read
 * that flag, so call them after ShowEntry, or a recycled row takes the colours of its former
 * entry. The entrance is separate and touches just transparency and horizontal position.
 */
#include "social/widgets/RankedCell.h"

#include "core/utils/ColorUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "social/SocialUi.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float MEDAL_SCALE = 0.8f;

struct Palette {
  int Name, Outline, Caption, Number;
};

constexpr Palette PaletteOf(bool isSelf) {
  return isSelf ? Palette{0xEDF5FF, 0x5B1600, 0xA15205, 0xFFFFFF} : Palette{0xFFFFFF, 0x031436, 0x1E507F, 0xEDF5FF};
}

void Write(Handle<Text> label, std::string text, int color, int outline) {
  label->Content = std::move(text);
  label->Color = ColorUtils::RGB(color);
  label->OutlineColor = ColorUtils::RGB(outline);
}

}  // namespace

void RankedCell::Bind(Fields& fields) {
  fields("SelfBgSprite", _selfBg);
  fields("OtherBgSprite", _otherBg);
  fields("SelfLabelBgSprite", _selfLabelBg);
  fields("OtherLabelBgSprite", _otherLabelBg);
  fields("SelfRankTexture", _selfBadge);
  fields("OtherRankTexture", _otherBadge);
  fields("Rank1Texture", _medals[0]);
  fields("Rank2Texture", _medals[1]);
  fields("Rank3Texture", _medals[2]);
}

SpriteRef RankedCell::GetRankTexture(int rank) const {
  // Rank 1 reads `_medals[0]` and rank 3 `_medals[2]`; rank 4 falls through to the badge.
  if (rank >= 1 && rank <= std::ssize(_medals)) return _medals[rank - 1];
  return _isSelf ? _selfBadge : _otherBadge;
}

void RankedCell::ShowEntry(int rank, const std::string& name, bool isSelf) {
  // Comes first, because GetRankTexture and ShowNumber below read the flag.
  _isSelf = isSelf;
  Find<Image>("Bg")->Sprite = isSelf ? _selfBg : _otherBg;
  if (const auto labelBg = Find<Image>("Bg/LabelBg")) labelBg->Sprite = isSelf ? _selfLabelBg : _otherLabelBg;
  const Palette palette = PaletteOf(isSelf);
  Write(Find<Text>("Bg/Name"), name, palette.Name, palette.Outline);

  const bool hasNumber = rank > std::ssize(_medals);
  const auto badge = Find<Image>("Bg/Rank");
  badge->Sprite = GetRankTexture(rank);
  // Takes the size from the sprite, so it has to follow the assignment.
  badge->SetNativeSize();
  SetScale(badge, hasNumber ? 1 : MEDAL_SCALE);
  Find("Bg/Rank/Text")->SetActive(hasNumber);
  // Rank 200 still reads "200", and 201 reads "200+".
  ShowNumber("Rank/Text", rank > LAST_SHOWN_RANK ? "200+" : std::to_string(rank));
}

void RankedCell::ShowCaption(std::string_view path) const {
  Find("Bg")->Find<Graphic>(path)->Color = ColorUtils::RGB(PaletteOf(_isSelf).Caption);
}

void RankedCell::ShowNumber(std::string_view path, std::string number) const {
  const Palette palette = PaletteOf(_isSelf);
  Write(Find("Bg")->Find<Text>(path), std::move(number), palette.Number, palette.Outline);
}

Tween RankedCell::PlayEnterAnimation(float delay) {
  const auto group = Get<CanvasGroup>();
  // An entrance still running would fight the new one over the same values.
  Tween::KillOf(this);
  group->Alpha = 0;
  SetAnchoredX(Object(), 69.52f);
  // The fade runs alongside the first move, so the whole takes 0.2 + 0.2 + 0.13 = 0.53 seconds
  // after the delay, during which the row is already transparent.
  return Sequence(this)
      .Append(tween::Fade(group, 1, 0.08f))
      .Join(tween::AnchoredMoveX(Object(), -13.24f, 0.2f))
      .Append(tween::AnchoredMoveX(Object(), 6.62f, 0.2f))
      .Append(tween::AnchoredMoveX(Object(), 0, 0.13f))
      .SetDelay(delay);
}

}  // namespace Tovu
