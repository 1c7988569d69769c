/*
 * Draws a single good with its cover, gold, shadow and touch box, and carries out its movements.
 * `Data` must be set before `SlotPosition` or `JumpOnce`, which take the slot from it. Movement
 * and scaling are held in one tween apiece, and `MoveBy` and `ScaleBy` stop the old one when a new
 * one comes, so that two do not pull at the same object. Gold wears off in layers counted by
 * `GoldenState`: `SetGolden` puts them on, `GoldenBreak` takes one and shifts the mask, and the
 * last one ends in `GoldenAllBreak`.
 */
#include "level/GoodScript.h"

#include <array>

#include "board/ConfigManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "level/Slots.h"

using namespace engine;

ENGINE_COMPONENT(GoodScript);

namespace {

/// Every good stands at the bottom of a frame this high.
constexpr float FRAME_HEIGHT = 4;
constexpr float MIN_TOUCH_HEIGHT = 3;
constexpr float TOUCH_MARGIN = 0.2f;
/// The share of a good's height that has lost its gold, by the layers left.
constexpr std::array GOLD_LOST{1.0f, 18.0f / 36, 7.0f / 18, 1.0f / 6};

// The configured height is in hundredths of a unit: 250 gives 2.5.
float HeightOf(int type) { return static_cast<float>(Managers::Config->GetRorivRealHeight(type)) / 100; }

}  // namespace

void GoodScript::OnCreate() {
  _spriteRenderer = Get<SpriteRenderer>();
  // Kept so that `ShowSprite` has a picture to show until the one that `SetType` loads arrives.
  _originSprite = _spriteRenderer->Sprite;
}

void GoodScript::SetType(int type) {
  Type = type;
  FitTouchBox();
  const std::string key = ResourceUtils::Format(ResourceUtils::GOOD_IMG, type);
  AddressableUtils::AsyncLoadAs<Sprite>(this, key, [this](SpriteRef sprite) {
    if (const auto shadow = Find<SpriteRenderer>("Shadow")) shadow->Sprite = sprite;
    // The shadow has taken its copy by now, as the move leaves `sprite` empty. If a cover is on,
    // `ShowSprite` keeps it and the new picture waits beneath.
    _originSprite = std::move(sprite);
    ShowSprite();
  });
}

void GoodScript::FitTouchBox() {
  if (!Managers::Config) return;
  const float height = std::clamp(HeightOf(Type) + TOUCH_MARGIN, MIN_TOUCH_HEIGHT, FRAME_HEIGHT);
  const auto box = Get<BoxCollider>();
  // Lowers the box so that it stays on the bottom of the frame. A good 3.3 high gets a box of 3.5
  // with its centre at -0.25, reaching from -2 to 1.5.
  box->Center = {0, (height - FRAME_HEIGHT) / 2, 0};
  box->Size = {2, height, 0.2f};
}

void GoodScript::ShowSprite() { _spriteRenderer->Sprite = IsSecret && _coverSprite ? _coverSprite : _originSprite; }

void GoodScript::SetShadow(bool isShow, bool isSelect) {
  const ObjectRef shadow = Find("Shadow");
  if (!shadow) return;
  shadow->SetActive(isShow);
  shadow->SetLocalPosition(isSelect ? Vec3(1, -0.4f, 0.1f) : Vec3(0.5f, 0, 0.1f));
  shadow->SetScale(isSelect ? 0.95f : 1);
}

void GoodScript::FadeBrightness(float level, float seconds) {
  // A fade still running would go on writing the same colour.
  _fading.Kill();
  _fading = tween::Field(_spriteRenderer, &SpriteRenderer::Color, Color{level, level, level}, seconds);
}

Vec3 GoodScript::SlotPosition() const { return Slots::Offset(Data->ShelfPos, IsFront()); }

void GoodScript::MoveBy(Tween movement) { std::exchange(_movement, movement).Kill(); }

void GoodScript::ScaleBy(Tween change) { std::exchange(_scaling, change).Kill(); }

// In the shelf's space, so that a good on a belt lands where its slot has got to.
void GoodScript::JumpOnce() {
  // Shared by the movement and the scaling, which keeps the two in step through the 0.7 seconds of
  // the hop.
  constexpr float RISE = 0.28f, FALL = 0.26f, SETTLE = 0.16f;
  constexpr Vec3 HOP(0, 0.5f, 0);
  const Vec3 slot = SlotPosition();
  MoveBy(Sequence(this)
             .Append(tween::LocalMove(Object(), slot + HOP, RISE).SetEase(Ease::OutQuart))
             .Append(tween::LocalMove(Object(), slot - HOP, FALL).SetEase(Ease::InQuart))
             .Append(tween::LocalMove(Object(), slot, SETTLE).SetEase(Ease::InOutSine)));
  ScaleBy(Sequence(this)
              .Append(tween::Scale(Object(), 1.15f, RISE))
              .Append(tween::Scale(Object(), 0.75f, FALL).SetEase(Ease::InQuad))
              .Append(tween::Scale(Object(), 1, SETTLE).SetEase(Ease::InOutSine)));
}

void GoodScript::SetSecret(bool isSecret, SpriteRef sprite) {
  // A good that is already secret keeps its first cover, even if another sprite is passed.
  if (isSecret == IsSecret) return;
  IsSecret = isSecret;
  _coverSprite = std::move(sprite);
  ShowSprite();
}

void GoodScript::SetGolden(SpriteRef gold) {
  if (!gold) return;
  GoldenState = ConfigManager::ALL_GOLDEN_STATE;
  _spriteRenderer->Coating.Coat = std::move(gold);
  // The mask's top edge starts level with the top of the good.
  _goldMaskStartPosY = (FRAME_HEIGHT + 0.02f - HeightOf(Type)) / FRAME_HEIGHT;
  ShowGold(0);

  const bool isShort = Managers::Config->GetRorivHeight(Type) <= 0;
  const char* shine = isShort ? ResourceUtils::LIGHT_RORIV_LOWER_EFFECT : ResourceUtils::LIGHT_RORIV_EFFECT;
  AddressableUtils::AsyncLoadAsSceneObject(shine, Object()).OnCompleted(this, [this](ObjectRef instance) {
    _lightParticle = instance;
    // The gold may have come off while the effect was loading, when `HideShine` had nothing to
    // hide yet.
    if (GoldenState == 0) HideShine();
  });
}

void GoodScript::GoldenBreak() {
  if (GoldenState == 0) return;
  --GoldenState;
  // Reads the table by the layers left after the loss. Going from 3 to 2, a good 3 high has lost 3
  // * 7 / 18, about 1.17.
  ShowGold(HeightOf(Type) * GOLD_LOST.at(GoldenState));
  if (GoldenState == 0) GoldenAllBreak();
}

void GoodScript::GoldenAllBreak() {
  GoldenState = 0;
  HideShine();
  _spriteRenderer->Coating.Removed = 1;
}

void GoodScript::ShowGold(float lost) {
  _spriteRenderer->Coating.Mask = GameUtils::GetRandomGoldenMaskSp(GoldenState);
  // The offset is a share of the frame's height. For a good 3 high the mask starts at 1.02 / 4 =
  // 0.255, and a loss of 1.17 moves it to about 0.547.
  _spriteRenderer->Coating.MaskOffset = {0, _goldMaskStartPosY + lost / FRAME_HEIGHT};
}

void GoodScript::HideShine() {
  if (_lightParticle) _lightParticle->SetActive(false);
}
