#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/RewardItem.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class HomeRewardCell;
class RewardBox;

/// Shows up to nine rewards on the home scene, popping in place or out of a box. Unlike `RewardPanel` it grants each
/// line only as its cell leaves.
class HomeRewardPanel : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using CellRef = engine::Handle<HomeRewardCell>;
  /// The heights of two rows, then of three. A single row takes the middle one of the three.
  using RowOffsets = std::array<float, 5>;

  static constexpr RowOffsets ROW_OFFSET_LIST_BOX{30, 238, -40, 130, 300};
  static constexpr RowOffsets ROW_OFFSET_LIST_GOLEN{-92, 188, -220, 0, 220};
  static constexpr int MOST_CELLS = 9;

  /// The places of that many cells, in centred rows. Throws for more than nine.
  static std::vector<engine::Vec2> GetRewardArrayPos(int allCount, const RowOffsets& rowYList);
  /// A lone cell is shown larger.
  static float GetCellScale(int allCount) { return allCount == 1 ? 2.0f : 1.5f; }
  /// Merges lines of one kind for as long as there are more than nine.
  static std::vector<RewardItem> SetRewardItemsMax9(const std::vector<RewardItem>& items);

  /// The player has collected.
  engine::Event<> ReceiveRewardsEvent;
  /// Tools vanish in place instead of jumping to the play button.
  bool NoJumpRewardAnim = false;

  /// Call it before either presentation.
  void Init(std::string earnWay);
  /// The last callback of each runs just before the panel goes.
  engine::Task<> ShowRewardsPop(std::vector<RewardItem> rewards, Callback callback, bool autoClose);
  engine::Task<> ShowRewardsBox(engine::Vec3 boxStartPos, std::vector<RewardItem> rewardItems,
                                Callback getRewardCallback, Callback finishCallback, bool autoClose);

  void AddRewardCell(CellRef cell);
  void SetRewardCells(const std::vector<CellRef>& cells);

 private:
  void Bind(engine::Fields& fields) override;

  engine::Task<> PlayGetReward(float clickDelay, Callback finishCallback, bool autoClose);
  void SetCanClick(bool canClick);
  engine::Task<> ReceiveReward();
  engine::Task<> PlayExit();
  /// Sends the cells off and grants their lines.
  engine::Task<> RewardsFlyGet();
  void PlayFlyCoinAnim(CellRef cell);
  void JumpToPlayBtn(engine::ObjectRef cell);
  static void PlayRewardGetWithoutJump(engine::ObjectRef cell);
  void ReceiveRewardData(RewardItem item) const;

  std::string _earnWay;
  engine::ObjectRef _title;
  engine::ObjectRef _nextBtn;
  engine::Handle<RewardBox> _curBoxSkeleton;
  std::vector<CellRef> _rewardCells;
  /// How many cells the presentation will have made when it is complete.
  size_t _expectedCells = 0;
  Callback _getRewardCallback;
  Callback _finishCallback;
  bool _isWaitToReceive = false;
};
