/*
 * Lets other code restyle a general item counter, shake and fade it, and ask where its icon is,
 * while the counting stays in ItemCounter. The icon is looked up in the setup hook, so its setters
 * and position getters need a counter that has been created.
 */
#include "economy/counters/InventoryHud.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/LineLayout.h"

using namespace engine;

ENGINE_COMPONENT(InventoryHud);

void InventoryHud::Bind(Fields& fields) {
  ItemCounter::Bind(fields);
  fields("Bg", _bg);
}

void InventoryHud::SetUpHook() {
  _icon = Find<Image>("Icon");
  _text = Find<Text>("Text");
}

Task<> InventoryHud::ShowWhenLoaded(Handle<Image> image, std::string key) {
  const SpriteRef sprite = co_await Assets::Load<Sprite>(key);
  image->OverrideSprite = sprite;
}

void InventoryHud::SetIcon(SpriteRef sprite) { _icon->OverrideSprite = std::move(sprite); }

void InventoryHud::SetBackground(SpriteRef sprite) { _bg->OverrideSprite = std::move(sprite); }

void InventoryHud::SetBackgroundColor(Color color) { _bg->Color = color; }

// The arguments come as left, right, top, bottom, but the layout takes left, top, right, bottom.
void InventoryHud::SetPadding(float left, float right, float top, float bottom) {
  Get<RowLayout>()->Padding = {left, top, right, bottom};
}

void InventoryHud::PlayShakeAnimation() {
  constexpr float REACH = 6;
  constexpr float STEP_SECONDS = 0.016f;
  constexpr int LOOPS = 3;
  const float y = Object()->LocalPosition().y;
  const Sequence shake(this);
  // Each pass ends on the starting height, so three passes of 3 * 0.016 s bring the counter back
  // to rest after about 0.14 s.
  for (const float stop : {y - REACH, y + REACH, y}) {
    shake.Append(tween::LocalMoveY(Object(), stop, STEP_SECONDS).SetEase(Ease::Linear));
  }
  shake.SetLoops(LOOPS);
}

void InventoryHud::FadeTo(float alpha, float duration) {
  const auto group = Get<CanvasGroup>();
  // A fade that is still running would write the same alpha, so a fade out during a fade in has to
  // end it first.
  Tween::KillOf(group);
  tween::Fade(group, alpha, duration);
}

Vec3 InventoryHud::GetIconWorldPosition() const { return _icon->Object()->Position(); }

Vec2 InventoryHud::GetIconCanvasPosition() const {
  return Object()->GetInParents<Canvas>()->Object()->ToLocal(GetIconWorldPosition());
}
