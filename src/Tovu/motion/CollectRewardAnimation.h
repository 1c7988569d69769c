#pragma once

#include <functional>
#include <memory>

#include "Tovu/motion/ICollectRewardTarget.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Brisko {

enum class CollectAnimationStyle { Liner, Jump, BezierCurve, CatmullRomCurve, InBack, ShrinkOut, Custom, None };

/// Flies a reward icon to its counter, then tells the counter and the listener that it has arrived.
class CollectRewardAnimation : public engine::Component {
 public:
  /// For all icons.
  static void SetAutoFinder(std::shared_ptr<ICollectRewardTargetFinder> finder) { _finder = std::move(finder); }

  /// Moves the icon for the style `Custom`, and calls `OnAnimationComplete` at its end.
  engine::Event<ICollectRewardTarget*> CustomAnim;
  std::function<void()> OnAnimationEnd;

  void AutoFindPlay(int rewardType, CollectAnimationStyle style);
  /// Without a target the animation is complete at once.
  void Play(ICollectRewardTarget* target, CollectAnimationStyle style);
  void OnAnimationComplete();

 private:
  void Bind(engine::Fields& fields) override;
  engine::Tween StartMotion(CollectAnimationStyle style, engine::Vec3 end) const;

  static inline std::shared_ptr<ICollectRewardTargetFinder> _finder;
  ICollectRewardTarget* _target = nullptr;
  engine::Lifetime _targetLife;
};

}  // namespace Brisko
