/*
 * Awaits a tween by polling it, and builds a jump out of relative moves on separate axes.
 */
#include "core/extensions/TweenExtension.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"

using namespace engine;

Task<> TweenExtension::AsyncWaitForCompletion(Tween tween, std::stop_token token) {
  co_await Until([&] { return !tween.IsActive() || token.stop_requested(); });
  // A stop wins even when the tween has ended by the same check. The tween itself isn't killed
  // here.
  if (token.stop_requested()) throw Cancelled();
}

Tween TweenExtension::DOParabolaJumpTo(ObjectRef node, Vec3 targetPos, float duration, float jumpHeight,
                                       float jumpDuration) {
  // The fall lasts `duration - jumpDuration`, which must not be negative. Equal values pass and
  // leave zero seconds for the fall.
  if (duration < jumpDuration) throw std::invalid_argument("jumpDuration can not bigger then duration");
  const Vec3 way = targetPos - node->LocalPosition();
  // The vertical moves add up to way.y: with way.y = 3 and jumpHeight = 5 the node rises 5, then
  // moves by 3 - 5 = -2. Inserting the sideways move at 0 runs it alongside both.
  return Sequence(node)
      .Append(tween::LocalMoveBy(node, {0, jumpHeight, 0}, jumpDuration).SetEase(Ease::OutCubic))
      .Append(tween::LocalMoveBy(node, {0, way.y - jumpHeight, 0}, duration - jumpDuration).SetEase(Ease::InQuart))
      .Insert(0, tween::LocalMoveBy(node, {way.x, 0, 0}, duration).SetEase(Ease::Linear));
}
