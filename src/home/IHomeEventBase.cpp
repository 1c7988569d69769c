/*
 * Gives the home events their shared behaviour: waiting for a turn, reporting the end, and flying
 * earned items into the icon. `TakeIn` starts `FlyGetItem`, which launches the single flights and
 * then shakes the icon, and meanwhile fills and counts the bar. `WaitForTurn` watches `CanShow`,
 * and `FinishAfter` sets `IsFinish`.
 */
#include "home/IHomeEventBase.h"

#include <algorithm>

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/effects/ParticleItem.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/ScopeGuard.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "home/HomePage.h"
#include "platform/RandomSource.h"

using namespace engine;

namespace {

constexpr int MOST_FLYING_ITEMS = 5;
constexpr int MOST_SHAKES = 3;
constexpr float FLY_DISTANCE = 150;
constexpr int FLY_SCATTER = 50;
constexpr float SLIDER_DURATION = 0.7f;

Vec3 RandomScatter() {
  const int x = platform::Random().Range(-FLY_SCATTER, FLY_SCATTER);
  const int y = platform::Random().Range(-FLY_SCATTER, FLY_SCATTER);
  return {x, y, 0};
}

}  // namespace

// Maps progress onto 0.08 to 0.92: 3 of 12 gives 0.08 + 0.25 * 0.84 = 0.29, and 15 of 12 is cut to
// 0.92. `total` must be above 0.
float IHomeEventBase::GetRealSliderValue(int cur, int total) {
  return Lerp(sV, eV, std::min(1.0f, static_cast<float>(cur) / static_cast<float>(total)));
}

void IHomeEventBase::IInit() {
  // Set before `Init`, so that an event can already use the page there.
  homePage = HomePage::Current();
  Init();
}

Task<> IHomeEventBase::FinishAfter(Task<> work) {
  const ScopeGuard finish([this] { IsFinish = true; });
  co_await work;
}

Task<> IHomeEventBase::WaitForTurn() {
  co_await Until([this] { return CanShow; });
}

void IHomeEventBase::PlayIconAnimation(std::string_view name) {
  Find("IconNode")->GetInChildren<Skeleton>(true)->Play(name, false);
}

Task<> IHomeEventBase::TakeIn(std::string iconPath, CountBar bar, int from, int to, int total) {
  // Not awaited: the bar starts at 0.4 s, just before the first item can land at 0.5 s.
  FlyGetItem(iconPath, to - from);
  co_await Seconds(0.4f);
  bar.FillTo(GetRealSliderValue(to, total), SLIDER_DURATION).SetEase(Ease::Linear);
  bar.Count(from, to, total, SLIDER_DURATION);
  co_await Seconds(0.9f);
}

Task<> IHomeEventBase::FlyGetItem(std::string iconPath, int count, std::function<void()> callback) {
  if (count > 0) {
    PlaySound(AudioEffects::StarShow);
    const int items = std::min(count, MOST_FLYING_ITEMS);
    for (int i = 0; i < items; ++i) {
      const Vec3 scatter = items > 1 ? RandomScatter() : Vec3(0);
      // Five items fly for 0.3, 0.38, 0.46, 0.54 and 0.62 s, so they land in turn. With 0.2 s of
      // growing first, the fifth lands no sooner than 0.82 s, after the callback at 0.7 s.
      FlyItem(iconPath, GetFlyItemBeginPos() + scatter, 0.3f + 0.08f * static_cast<float>(i));
    }
    co_await Seconds(0.5f);
    Find<ParticleItem>("GetItemFx")->Play();
    PlayShakeAnimation(count);
    co_await Seconds(0.2f);
  }
  // With a count of zero or less this runs at once, without a flight.
  if (callback) callback();
}

Task<> IHomeEventBase::FlyItem(std::string iconPath, Vec3 start, float seconds) {
  const ObjectRef item = co_await AddressableUtils::AsyncLoadAsSceneObject(iconPath, Object());
  item->SetScale(0);
  item->SetLocalPosition(start);
  item->SetActive(true);
  Sequence(item)
      .Append(tween::Scale(item, 2, 0.2f))
      .Append(tween::LocalMove(item, Vec3(0), seconds).SetEase(Ease::InCubic))
      .Join(tween::Scale(item, 1.5f, seconds))
      .OnComplete([item] {
        item->Destroy();
        GameUtils::PlayClickVibrate(15);
        PlaySound(AudioEffects::Star);
      });
}

void IHomeEventBase::PlayShakeAnimation(int count) {
  const ObjectRef icon = Find("IconNode");
  const float restY = icon->LocalPosition().y;
  Sequence(icon)
      .Append(tween::Scale(icon, 0.9f, 0.06f).SetEase(Ease::InOutSine))
      .Join(tween::LocalMoveY(icon, restY - 5, 0.06f).SetEase(Ease::InOutSine))
      .Append(tween::Scale(icon, 1, 0.11f).SetEase(Ease::InOutSine))
      .Join(tween::LocalMoveY(icon, restY, 0.11f).SetEase(Ease::InOutSine))
      .SetLoops(std::min(count, MOST_SHAKES));
}

Vec3 IHomeEventBase::GetFlyItemBeginPos() const { return {isPosLeft() ? FLY_DISTANCE : -FLY_DISTANCE, 0, 0}; }

// The side is read from the parent's name, so renaming "LeftNode" would make its items start on
// the other side. A parent such as "TopNode" counts as not left.
bool IHomeEventBase::isPosLeft() const { return Object()->Parent()->Name.find("Left") != std::string::npos; }
