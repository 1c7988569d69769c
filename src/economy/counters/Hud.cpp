/*
 * Runs the top bar's entry and exit and passes shakes on to its counters. `OnCreate` sets
 * `Current`, which `FadeIn` checks before opening a bar and `FadeOut` copies, so that it destroys
 * the bar it faded.
 */
#include "economy/counters/Hud.h"

#include <stdexcept>

#include "core/ScreenHelpers.h"
#include "economy/counters/CoinHud.h"
#include "economy/counters/HeartHud.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float DROP_IN = 124;
constexpr float RISE_OUT = 116;

}  // namespace

ENGINE_COMPONENT(Hud);

void Hud::OnCreate() {
  _heartHud = Find<HeartHud>("HeartHud");
  _coinHud = Find<CoinHud>("CoinHud");
  Current = this;
}

void Hud::PlayHudShake(HudType type, bool /*spark*/) {
  switch (type) {
    case HudType::Heart: return _heartHud->PlayShakeAnimation();
    case HudType::Coin: return _coinHud->PlayShakeAnimation();
    default: throw std::out_of_range("type");
  }
}

Task<Handle<Hud>> Hud::FadeIn(ObjectRef parent) {
  if (Current) co_return Current;
  const auto hud = co_await AddressableUtils::Open<Hud>(ResourceUtils::HUD, parent);
  // Starts 124 above its place, which the slide by `-DROP_IN` then makes up.
  SetAnchoredY(hud, DROP_IN);
  co_await hud->FadeInAnim();
  co_return Current;
}

Task<> Hud::FadeOut() {
  const Handle<Hud> hud = Current;
  if (!hud) co_return;
  co_await hud->FadeOutAnim();
  hud->Object()->Destroy();
}

Task<> Hud::FadeInAnim() {
  Get<CanvasGroup>()->Alpha = 0;
  return Slide(1, -DROP_IN);
}

Task<> Hud::FadeOutAnim() { return Slide(0, RISE_OUT); }

Task<> Hud::Slide(float alpha, float rise) {
  // Not awaited, so the fade runs along with the move; both take equally long, and waiting for the
  // move covers both.
  tween::Fade(Get<CanvasGroup>(), alpha, SLIDE_SECONDS);
  co_await tween::LocalMoveY(Object(), Object()->LocalPosition().y + rise, SLIDE_SECONDS);
}
