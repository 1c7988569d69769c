/*
 * Moves a reward icon in the chosen style and reports when it is done. `AutoFindPlay` gets the
 * target from the shared finder and passes it to `Play`, whose tween calls `OnAnimationComplete`
 * at its end. A missing finder, target or motion leads there at once, while the custom style
 * leaves both the moving and the report to its listeners.
 */
#include "Tovu/motion/CollectRewardAnimation.h"

#include "Tovu/WireCalls.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Brisko {
namespace {

constexpr float FLIGHT_TIME = 1;
constexpr float JUMP_POWER = 100;

Tween Jump(ObjectRef icon, Vec3 start, Vec3 end) {
  const auto place = [=](float t) {
    // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the icon passes 100 above the
    // straight line halfway.
    icon->SetLocalPosition(Lerp(start, end, t) + Vec3(0, JUMP_POWER * 4 * t * (1 - t), 0));
  };
  return tween::Value(icon, 0, 1, FLIGHT_TIME, place).SetEase(Ease::Linear);
}

}  // namespace

ENGINE_COMPONENT(CollectRewardAnimation);

void CollectRewardAnimation::Bind(Fields& fields) { Tovu::WireCalls(fields, "CustomAnim", CustomAnim); }

void CollectRewardAnimation::AutoFindPlay(int rewardType, CollectAnimationStyle style) {
  if (!_finder) return OnAnimationComplete();
  Play(_finder->FindCollectRewardTarget(rewardType), style);
}

void CollectRewardAnimation::Play(ICollectRewardTarget* target, CollectAnimationStyle style) {
  _target = target;
  // The cast finds the target's `Tracked` base, whose lifetime is checked before the raw pointer
  // is used at the end of the flight.
  _targetLife = dynamic_cast<const Tracked*>(target);
  if (!target) return OnAnimationComplete();
  if (style == CollectAnimationStyle::Custom) return CustomAnim(target);

  // An earlier tween must go before the new one is made on the same object.
  Tween::KillOf(Object());
  const Tween motion = StartMotion(style, target->GetPosition());
  if (!motion) return OnAnimationComplete();
  motion.SetLink(this).OnComplete([this] { OnAnimationComplete(); });
}

Tween CollectRewardAnimation::StartMotion(CollectAnimationStyle style, Vec3 end) const {
  const ObjectRef icon = Object();
  const Vec3 start = icon->LocalPosition();
  // From (0, 0) to (200, 400) these are (100, 0) and (200, 200): the icon sets off sideways and
  // arrives vertically.
  const Vec3 sideways((start.x + end.x) / 2, start.y, start.z);
  const Vec3 approach(end.x, (start.y + end.y) / 2, end.z);
  switch (style) {
    case CollectAnimationStyle::Liner: return tween::LocalMove(icon, end, FLIGHT_TIME).SetEase(Ease::Linear);
    case CollectAnimationStyle::Jump: return Jump(icon, start, end);
    case CollectAnimationStyle::BezierCurve:
      return tween::LocalPath(icon, {end, sideways, approach}, FLIGHT_TIME, tween::PathType::CubicBezier);
    case CollectAnimationStyle::CatmullRomCurve:
      return tween::LocalPath(icon, {sideways, approach, end}, FLIGHT_TIME, tween::PathType::CatmullRom);
    case CollectAnimationStyle::InBack: return tween::LocalMove(icon, end, FLIGHT_TIME).SetEase(Ease::InBack);
    case CollectAnimationStyle::ShrinkOut:
      // This style ignores `end`: the icon swells and vanishes where it is, in 0.4 s.
      return Sequence(icon).Append(tween::Scale(icon, 1.4f, 0.3f)).Append(tween::Scale(icon, 0, 0.1f));
    default: return {};
  }
}

void CollectRewardAnimation::OnAnimationComplete() {
  if (_targetLife.IsAlive()) _target->OnRewardCollected();
  // Called through a copy, so that the listener may replace `OnAnimationEnd` while it runs.
  if (const auto onEnd = OnAnimationEnd) onEnd();
}

}  // namespace Brisko
