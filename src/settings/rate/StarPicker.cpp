/*
 * Keeps a row of toggles in step with the chosen star and reports the choice through
 * `OnStarBoxChanged`. The light pulses from `OnStart` on, and the first call of `OnStarChanged`
 * puts it out. The same sequence field holds both animations, so each one kills the other before
 * it starts.
 */
#include "settings/rate/StarPicker.h"

#include <algorithm>

#include "core/ScreenHelpers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

constexpr float LIGHT_SCALE = 2;
constexpr float PULSE_TIME = 1;
constexpr float PUT_OUT_TIME = 0.3f;

}  // namespace

void StarPicker::OnCreate() {
  _stars = Object()->GetAllInChildren<Toggle>();
  // After this, index 0 means one star in both directions, which the handlers and the event rely
  // on.
  if (UiUtils::IsUiRtl()) std::ranges::reverse(_stars);
}

void StarPicker::OnStart() {
  for (int index = 0; index < std::ssize(_stars); ++index) {
    _stars[index]->OnValueChanged.Add(this, [this, index] { OnStarChanged(index); });
  }
  PulseLight();
}

void StarPicker::OnStarChanged(int index, bool playAudio) {
  if (playAudio) PlaySound(AudioEffects::Click);
  PutOutLight();
  // Index 2 turns on stars 0, 1 and 2 and turns off the rest, so tapping a lit star lowers the
  // rating. Notifying here would call this method again for the toggles that change.
  for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetOnWithoutNotify(index >= i);
  OnStarBoxChanged(index);
}

void StarPicker::PulseLight() {
  const auto light = Light()->Get<Image>();
  const auto reset = [light] {
    light->Object()->SetScale(0);
    SetAlpha(light, 1);
  };
  reset();
  _sequnence.Kill();
  // The light grows for 1 second and fades during the second half, from 0.5 on. The reset then
  // returns it to scale 0 and full alpha for the next loop.
  _sequnence = Sequence(light)
                   .Append(tween::Scale(Light(), LIGHT_SCALE, PULSE_TIME))
                   .Insert(PULSE_TIME / 2, tween::Fade(light, 0, PULSE_TIME / 2))
                   .AppendCallback(reset);
  _sequnence.SetLoops(Tween::ENDLESS);
}

void StarPicker::PutOutLight() {
  // The pulse loops without end, so it has to be stopped here or it would go on changing the
  // light's scale and alpha.
  _sequnence.Kill();
  _sequnence = Sequence(this)
                   .Append(tween::Scale(Light(), LIGHT_SCALE, PUT_OUT_TIME))
                   .Join(tween::Fade(Light()->Get<Image>(), 0, PUT_OUT_TIME));
}
