#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Skeleton;
}  // namespace engine

/// The pointing hand, which shows a drag or a tap over and over.
class HandCom : public engine::Component {
 public:
  /// Puts a hand on the canvas beneath its siblings, unseen, at its size for this screen.
  void InitHand();
  /// A drag between two points of the parent's space, or of the world.
  void SetHandGuideLocalMove(engine::Vec3 start, engine::Vec3 end);
  void SetHandGuideMove(engine::Vec3 start, engine::Vec3 end);
  /// A tap on a point of the parent's space.
  void Play(engine::Vec3 position);

 private:
  void OnCreate() override;

  /// Replaces the running loop by one that appears at `start` after `delay` and presses.
  void BeginLoop(engine::Vec3 start, float delay);
  /// Ends each round by fading, lifting and going back to `start`.
  void EndLoop(engine::Vec3 start);
  void HandDown();
  void HandUp();

  engine::Sequence _seq;
  engine::Handle<engine::Skeleton> _skeleton;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
};
