/*
 * Drives what a shelf shows besides its goods: a depth bar, a lock that breaks in stages, an
 * explosion and a closing shutter. OnCreate looks up children by path, and later methods skip
 * those that a template lacks. The lock lives in _lockStage: SetLock fills it, DescLock counts it
 * down, and a watched ad clears it through RemoveLock. Both ways down meet in ShowLockStage, which
 * plays the sound and hides the ad button once the lock is open.
 */
#include "level/ShelfScript.h"

#include "ads/AdManager.h"
#include "ads/AdUnit.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "level/Slots.h"
#include "platform/RandomSource.h"

using namespace engine;

ENGINE_COMPONENT(ShelfScript);

namespace {

constexpr float DEPTH_BAR_WIDTH = 300;
constexpr float BAR_STEPS_PER_GOOD = 10;

}  // namespace

void ShelfScript::Bind(Fields& fields) { fields("IsSingle", IsSingle); }

void ShelfScript::OnCreate() {
  _slider = Find<Slider>("Canvas/Slider");
  _text = Find<Text>("Canvas/Slider/Text");
  _adText = Find<Text>("Canvas/Button/Text");
  _ad = Find("Canvas/Button");
  if (_ad) _ad->Get<Button>()->OnClick.Add(this, &ShelfScript::OnAdClick);
}

void ShelfScript::OnStart() {
  if (IsSingle <= 0 || !_slider) return;
  // Marks only the inner boundaries, so the count starts at 1. A SingleDepth of 4 puts lines at x
  // = -75, 0 and 75. SingleDepth must be set before this runs.
  for (int divider = 1; divider < SingleDepth; ++divider) {
    const float share = static_cast<float>(divider) / static_cast<float>(SingleDepth);
    const ObjectRef line = Templates::Instantiate(ResourceUtils::PROGRESS_LINE, _slider->Find("Fill Area"));
    line->SetLocalPosition({DEPTH_BAR_WIDTH * (share - 0.5f), 0, -1});
  }
}

void ShelfScript::SetCurDeep(int deep) {
  CurDepth = deep;
  if (!_text || !_slider) return;
  _text->Content = std::to_string(CurDepth);
  if (SingleDepth <= 0) return;
  // Maximum and value share one scale: 3 goods left of 4 move the slider to 30 of 40.
  _slider->MaxValue = static_cast<float>(SingleDepth) * BAR_STEPS_PER_GOOD;
  tween::SliderValue(_slider, static_cast<float>(CurDepth) * BAR_STEPS_PER_GOOD, 0.1f);
}

void ShelfScript::SetLock() {
  _lockStage = LOCK_STAGES;
  _anim = Get<Animation>();
}

void ShelfScript::DescLock(int count) {
  _lockStage -= count;
  // A shelf without a lock stands at 0, so a call takes it below 0 and ends here, with no sound or
  // animation.
  if (_lockStage < 0 || _lockStage >= LOCK_STAGES) return;
  ShowLockStage();
  if (!_adText) return;
  _adText->Content = std::to_string(_lockStage);
  Sequence(this).Append(tween::Scale(_adText->Object(), 1.5f, 0.2f)).Append(tween::Scale(_adText->Object(), 1, 0.1f));
}

void ShelfScript::RemoveLock() {
  _lockStage = 0;
  ShowLockStage();
}

void ShelfScript::ShowLockStage() {
  PlaySound(AudioEffects::IceCrack);
  // The clip number rises as the stage falls: stage 3 plays LockedShelf_1, and the open lock at 0
  // plays LockedShelf_4.
  if (_anim) _anim->Play(fmt::format("LockedShelf_{}", LOCK_STAGES - _lockStage));
  if (_ad && !IsLocked()) _ad->SetActive(false);
}

void ShelfScript::OnAdClick() {
  Managers::Ads->ShowRewardVideo(AdUnit::RemoveLockShelf, this, [this](bool isWatched) {
    if (isWatched) RemoveLock();
  });
}

Task<> ShelfScript::PlayRocketBoomEffect() {
  PlaySound(platform::Random().Range(0, 2) == 0 ? AudioEffects::BoosterBomb1 : AudioEffects::BoosterBomb2);
  const ObjectRef boom =
      co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::ROCKET_SHELF_BOOM_EFFECT, Object());
  boom->SetLocalPosition({0, Slots::HEIGHT, -5});
  co_await Seconds(0.5f);
  boom->Destroy();
}

Task<> ShelfScript::SetSoldOut(float delay) {
  const ObjectRef shutter = Find("SoldOutMask");
  if (!shutter) co_return;
  // Set before the wait, so that the shelf already counts as sold out while its shutter is still
  // open.
  IsSoldOut = true;
  co_await Seconds(delay);
  shutter->SetActive(true);
  shutter->Get<Animation>()->Play("SoldOut");
  PlaySound(AudioEffects::SoldOutBoard);
}

void ShelfScript::CopyLayer(const ShelfScript& other) {
  Type = other.Type;
  Width = other.Width;
}
