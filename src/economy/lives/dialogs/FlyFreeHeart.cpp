/*
 * Plays one life flying to the heart counter: the object pops up, bobs, shoots to the icon, fades
 * and destroys itself. One sequence moves it and another scales it, and the shared hover and
 * flight times keep the two in step.
 */
#include "economy/lives/dialogs/FlyFreeHeart.h"

#include "core/ScreenHelpers.h"
#include "core/audio/AudioManager.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/lives/IHeartHud.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

constexpr Vec3 START{0, 100, 0};
constexpr float HOVER_SECONDS = 0.33f;
constexpr float FLIGHT_SECONDS = 0.27f;
constexpr float ARRIVAL_TIME = 1.07f;

void Play(const SoundRef& clip) {
  if (clip) Managers::Audio->PlayOneShot(clip);
}

}  // namespace

ENGINE_COMPONENT(FlyFreeHeart);

Task<Handle<FlyFreeHeart>> FlyFreeHeart::Show(ObjectRef parent) {
  return AddressableUtils::Open<FlyFreeHeart>(PATH, parent);
}

void FlyFreeHeart::Bind(Fields& fields) {
  fields("FlyAudioClip", FlyAudioClip);
  fields("ClaimAudioClip", ClaimAudioClip);
}

void FlyFreeHeart::OnCreate() {
  // Nothing shows until StartAnim, whose wobble grows the object from zero.
  Object()->Scale = {0, 0, 1};
  Object()->SetLocalPosition(START);
  Find("Trail")->SetActive(false);
}

void FlyFreeHeart::StartAnim(std::function<void()> callback) {
  Play(FlyAudioClip);
  Wobble();
  // The icon's position is read once, as the sequence is built, so a counter that moves later is
  // not followed. Without a counter the flight goes to the world's origin.
  const IHeartHud* counter = Managers::Heart->GetCurrentHeartHud();
  const auto bob = [this](float y, float seconds) {
    return tween::LocalMoveY(Object(), y, seconds).SetEase(Ease::InOutSine);
  };
  // The steps before the flight take 0.17 + 0.2 + 0.13 + 0.33 = 0.83 s, so the icon is reached at
  // 1.10 s. The claim sound and the callback come just before, at 1.07 s, and the fade ends at
  // 1.20 s.
  Sequence(this)
      .AppendInterval(0.17f)
      .Append(bob(0, 0.2f))
      .Append(bob(50, 0.13f))
      .Append(bob(30, HOVER_SECONDS))
      .AppendCallback([this] { Find("Trail")->SetActive(true); })
      .Append(tween::Move(Object(), counter ? counter->GetIconPos() : Vec3(0), FLIGHT_SECONDS))
      .Append(tween::Fade(Get<CanvasGroup>(), 0, 0.1f))
      .InsertCallback(ARRIVAL_TIME,
                      [this, callback] {
                        Play(ClaimAudioClip);
                        callback();
                      })
      .OnComplete([this] { Object()->Destroy(); });
}

void FlyFreeHeart::Wobble() {
  // The three stretches last 0.5 s, like the pause and the first two bobs of StartAnim, so the
  // shrinking begins with the flight. A change to one side needs the same change to the other.
  Sequence(this)
      .Append(tween::ScaleX(Object(), 1.06f, 0.17f).SetEase(Ease::InOutSine))
      .Join(tween::ScaleY(Object(), 1.26f, 0.17f).SetEase(Ease::InOutSine))
      .Append(tween::ScaleX(Object(), 1.26f, 0.2f))
      .Join(tween::ScaleY(Object(), 1.06f, 0.2f).SetEase(Ease::InOutSine))
      .Append(tween::ScaleX(Object(), 1.16f, 0.13f).SetEase(Ease::InOutQuad))
      .Join(tween::ScaleY(Object(), 1.16f, 0.13f).SetEase(Ease::InOutSine))
      .AppendInterval(HOVER_SECONDS)
      .Append(tween::Scale(Object(), {0.3f, 0.3f, 1}, FLIGHT_SECONDS));
}
