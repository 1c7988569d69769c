#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "economy/RewardItem.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class RewardCell;

/// Grants a reward and shows it. When the player collects, its cells fly to where they belong or vanish in place.
class RewardPanel : public engine::Component {
 public:
  using CellRef = engine::Handle<RewardCell>;
  using Opening = engine::Task<engine::Handle<RewardPanel>>;

  /// Grants the lines within the call, and shows a cell for each. Without a parent it opens on the current canvas.
  static Opening ShowRewards(std::vector<RewardItem> items, std::string earnWay, bool isAutoReceive,
                             bool isRewardsDismiss, engine::ObjectRef parent = {});
  /// The same without cells. The caller adds its own, and calls `PlayGetReward`.
  static Opening Show(std::vector<RewardItem> items, std::string rewardEarnWay, engine::ObjectRef parent = {});
  /// Ends a pop-up whose cells could not be made, and which could therefore never be collected. Nothing if it has gone.
  static void Abandon(engine::Handle<RewardPanel> panel);
  /// Merges lines of one kind for as long as there are more than nine.
  static std::vector<RewardItem> SetRewardItemsMax9(const std::vector<RewardItem>& items);

  /// Collection has begun.
  engine::Event<> OnGetRewardEvent;
  /// Everything has landed, and the pop-up is about to go. A scene change takes it without this.
  engine::Event<> OnFinishAllEvent;
  /// The cells vanish in place instead of flying.
  bool IsRewardsDismiss = false;
  /// Collects by itself, and shows no button.
  bool IsRewardsAutoReceive = false;

  /// Moves the cell into the pop-up, keeping its place on the screen.
  void AddRewardCell(CellRef cell);
  void SetRewardCells(std::vector<CellRef> cells);
  /// Brings in title and button. The reward can be collected after `clickDelay` seconds, and 0.65 at least.
  engine::Task<> PlayGetReward(float clickDelay);
  /// The scale and the places of the cells when there are `count` of them.
  float GetRewardScale(int count) const;
  std::span<const engine::Vec2> GetRewardArrayPos(int count) const;
  void SetCanClick(bool canClick);
  /// Collects, once. Ignored while there is no cell.
  engine::Task<> ReceiveReward();

 private:
  static constexpr int LAYOUT_COUNT = 8;

  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void Init(bool isShop);
  engine::Task<> ShowRewardsPop(std::vector<RewardItem> rewards);
  engine::Task<> ShowRewardsItems(std::vector<RewardItem> items, float delayTime);
  engine::Task<> PlayEntrance();
  engine::Task<> PlayExit();
  engine::Task<> PlayRewardAutoDismiss();
  engine::Task<> RewardsFlyGet();
  void Finish();

  /// For one to eight cells.
  std::array<std::vector<engine::Vec2>, LAYOUT_COUNT> _layouts;
  std::array<float, LAYOUT_COUNT> _toolsScales{};
  engine::ObjectRef _rewardMask;
  engine::ObjectRef _title;
  engine::ObjectRef _nextBtn;
  std::vector<CellRef> _rewardCells;
  engine::Task<> _cellsEntering;
  bool _isWaitToReceive = false;
  bool _isCollected = false;
};
