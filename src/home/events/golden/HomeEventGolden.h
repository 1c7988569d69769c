#pragma once

#include <vector>

#include "home/IHomeEventBase.h"
#include "home/events/golden/GoldenProgress.h"

class RewardCell;
class RewardPanel;

/// The bar at the top of the home page, which turns the golden goods of won levels into rewards.
class HomeEventGolden : public IHomeEventBase {
 public:
  static bool IsShow();

  HomeEvent GetEventType() const override { return HomeEvent::Golden; }
  void StartProgress() override { FinishAfter(CheckCollect()); }

 private:
  using Cells = std::vector<engine::Handle<RewardCell>>;

  void OnCreate() override;
  void Init() override;
  /// An empty bar, against the present step's target.
  void RefreshLeft() const;

  engine::Task<> CheckCollect();
  /// The count of golden goods shows large, and drops into the bar.
  engine::Task<> PlayGetGolden(int count);
  engine::Task<> PlayGoldenEffects(engine::ObjectRef mask);
  engine::Task<> PlayCollect(GoldenProgress before);
  /// Grants the rewards within the call, and ends when their pop-up has gone.
  engine::Task<> GetReward(std::vector<RewardItem> rewards);
  /// The bar's own cell, and one more for each further line, fan out beside the bar.
  engine::Task<Cells> FanOutCells(engine::Handle<RewardPanel> panel, std::vector<RewardItem> rewards);
  engine::Task<> MoveToEnd(engine::Handle<RewardCell> cell, engine::Vec2 targetPos, float scale, float delay);
  engine::Task<> SetNewReward();

  CountBar _bar;
  engine::ObjectRef _collectNode;
  engine::ObjectRef _rewardNode;
  engine::ObjectRef _getGoldImg;
  engine::Handle<RewardCell> _showRewardCell;
};
