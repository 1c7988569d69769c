/*
 * Gives the counters built on it their common parts: a toast for gains, sparks, and a way to lift
 * the counter over dialogs and back. Subclasses call CatchUp when they follow the inventory again.
 */
#include "economy/counters/Tovu_BaseHud.h"

#include <fmt/format.h>

#include "Tovu/overlays/AddNumberToast.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr Vec2 GAIN_OFFSET{178, -30};
constexpr float GAIN_SECONDS = 1;
constexpr float GAIN_RISE = 42;
constexpr int ABOVE_DIALOGS = 1;

}  // namespace

ENGINE_COMPONENT(Tovu_BaseHud);

void Tovu_BaseHud::SetUpHook() {
  _bgNode = Find("Bg");
  _icon = _bgNode->Find<Image>("Icon");
  _text = _bgNode->Find<Text>("Text");
}

ObjectRef Tovu_BaseHud::GetIconNode() const { return _icon->Object(); }

void Tovu_BaseHud::CatchUp() {
  CountToStoredAmount();
  // This relies on the new count not having moved the number yet: with 3 shown and 5 stored, the
  // toast says +2. A loss shows none.
  const int gain = StoredAmount() - CurrentNumber();
  if (gain > 0) PlayAddNumberAnimation(gain);
}

void Tovu_BaseHud::PlayAddNumberAnimation(int num) { ShowGain(num, GAIN_OFFSET); }

void Tovu_BaseHud::ShowGain(int num, Vec2 offset) {
  AddNumberToast::Show(Object(), fmt::format("+{0}", num), offset, GAIN_SECONDS, GAIN_RISE);
}

void Tovu_BaseHud::PlaySparks() const {
  if (const auto sparks = Find<ParticleSystem>("HudSparks")) sparks->Play();
}

void Tovu_BaseHud::SetTop() {
  const auto canvas = Object()->GetOrAdd<Canvas>();
  canvas->OverrideSorting = true;
  canvas->SortingOrder = ABOVE_DIALOGS;
}

void Tovu_BaseHud::RevertToOriginLayer() {
  // Without a canvas of its own the counter sorts with its parents again.
  if (const auto canvas = Get<Canvas>()) canvas->Remove();
}

}  // namespace Tovu
