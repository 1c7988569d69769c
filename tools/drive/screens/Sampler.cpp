// A screen with one of everything that the engine can show. Its last line says what was last done to it.

#include <fmt/format.h>

#include "drive/ScreenEntry.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Templates.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace drive {
namespace {

using namespace engine;

// OnCreate ties the parts of the frame to the status line, so that a tap or a change can be read
// there as text.
class Sampler : public Component {
  void OnCreate() override {
    // The Cheer button is among these children, so it gets this handler as well as its own below:
    // a tap names it and starts the cheer.
    for (const Handle<Button>& button : Object()->GetAllInChildren<Button>()) {
      button->OnClick.Add(this, [this, button] { Say(button->Object()->Name); });
    }
    for (const Handle<Toggle>& toggle : Object()->GetAllInChildren<Toggle>()) {
      toggle->OnValueChanged.Add(this,
                                 [this, toggle](bool on) { Say(toggle->Object()->Name + (on ? " on" : " off")); });
    }
    Find<Button>("Buttons/Cheer")->OnClick.Add(this, &Sampler::Cheer);
    Find<Slider>("Slider")->OnValueChanged.Add(this, &Sampler::ShowValue);
  }

  // The confetti and the held heart begin at once, then the coroutine waits for the "cheer"
  // animation.
  Task<> Cheer() {
    const Handle<Skeleton> figure = Find<Skeleton>("Figure");
    Find<ParticleSystem>("Figure/Confetti")->Play();
    figure->SetAttachment("Held", "Heart");
    co_await figure->Play("cheer");
    // Another tap during the wait can have begun a new cheer, which "idle" would cut short.
    if (!figure->IsPlaying()) figure->Play("idle");
  }

  void ShowValue(float value) {
    // The dial takes the normalized value, while the status shows the raw one without decimals:
    // 2.6 reads "3".
    Find<Image>("Dial/Fill")->FillAmount = Find<Slider>("Slider")->NormalizedValue();
    Say(fmt::format("{:.0f}", value));
  }

  void Say(std::string text) { Find<Text>("Status")->Content = std::move(text); }
};

const ScreenEntry SAMPLER(
    "Sampler", [](Driver&) { Templates::Instantiate("Sampler/Sampler")->Find("Frame")->Add<Sampler>(); },
    ScreenEntry::Needs::EngineOnly);

}  // namespace
}  // namespace drive
