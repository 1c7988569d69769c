#pragma once

#include "board/LevelSchedule.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Skeleton;
}

/// The medal in the middle of the home page, with a level's number and a ribbon for its difficulty.
class LevelBadge : public engine::Component {
 public:
  /// Both throw for a value that is no difficulty.
  static const char* GetRibbonText(DifficultLevel difficulty);
  static const char* GetRibbonImgPath(DifficultLevel difficulty);

  /// Every visit opens on the level before the one to play.
  void ShowPreviousLevel();
  /// Fades in and swells.
  engine::Task<> Appear();
  /// The medal leaps and turns, its number hidden meanwhile.
  void PlayLevelAnimation();
  /// The number and the ribbon change to the level to play.
  void PlayLevelRankAnimation();
  /// Sweeps a light over the medal once it has stopped turning.
  engine::Task<> QueueSweep();
  engine::Task<> SweepForever();

 private:
  void OnCreate() override;
  void ShowLabels(int level, DifficultLevel difficulty);

  engine::Handle<engine::Skeleton> _levelSkeleton;
  engine::ObjectRef _ribbon;
};
