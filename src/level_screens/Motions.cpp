/*
 * Builds short tweens and random offsets for the level screens; the caller decides when to use
 * them and where.
 */
#include "level_screens/Motions.h"

#include <cmath>
#include <utility>

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/tween/Tweens.h"
#include "platform/RandomSource.h"

using namespace engine;

void Motions::Bump(ObjectRef icon) {
  // The two steps run in turn for 0.1 seconds, and the icon ends at scale 1 whatever it had
  // before.
  Sequence(icon).Append(tween::Scale(icon, 0.6f, 0.05f)).Append(tween::Scale(icon, 1, 0.05f));
}

void Motions::SpellOut(ObjectRef label) {
  GameUtils::PlayTextShowAnim(label->Get<Text>(), /*beginOffset=*/-10, /*bigOffset=*/30, /*speedFrame=*/2, /*speed=*/5);
}

Tween Motions::Count(Lifetime owner, int from, int to, float duration, std::function<void(int)> show) {
  // Rounds to the nearest number, so 9.6 already shows as 10. `show` may get the same number
  // several times.
  return tween::Value(owner, static_cast<float>(from), static_cast<float>(to), duration,
                      [show = std::move(show)](float value) { show(static_cast<int>(std::round(value))); });
}

Tween Motions::Arc(ObjectRef object, Vec3 control1, Vec3 control2, Vec3 end, float duration) {
  // The path wants the end first and then the control points, unlike the parameters here.
  return tween::LocalPath(object, {end, control1, control2}, duration, tween::PathType::CubicBezier);
}

float Motions::Jitter(int reach) { return static_cast<float>(platform::Random().Range(-reach, reach)); }

Vec3 Motions::Scatter(int reachX, int reachY) { return {Jitter(reachX), Jitter(reachY), 0}; }
