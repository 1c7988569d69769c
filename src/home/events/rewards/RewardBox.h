#pragma once

#include <functional>
#include <vector>

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The box that drops into a reward pop-up, opens, and throws out one cell for each line of the reward.
class RewardBox : public engine::Component {
 public:
  /// Makes the cell of a line, beside the box.
  using MakeCell = std::function<engine::ObjectRef(const RewardItem&)>;

  /// Seconds from the drop until nine cells have landed.
  static constexpr float CLICK_DELAY = 2.9f;

  /// Puts a box at `startPos` in the pop-up and sets it going.
  static engine::Task<engine::Handle<RewardBox>> Drop(engine::ObjectRef popup, engine::Vec3 startPos,
                                                      std::vector<RewardItem> rewards, MakeCell makeCell);
  /// The point a little beyond `target` that a cell overshoots to.
  static engine::Vec2 GetMiddlePosByV2(engine::Vec2 target);

  /// Ends when the last cell is out.
  engine::Task<> Emptied() const { return _emptying; }
  /// Shrinks away.
  void Vanish();

 private:
  engine::Task<> PlayBoxSkeletonAnim();
  engine::Task<> PlayRewardsShow(std::vector<RewardItem> rewards, MakeCell makeCell);
  static void MoveToTarget(engine::ObjectRef cell, engine::Vec2 target, float scale);

  engine::Task<> _emptying;
};
