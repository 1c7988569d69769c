#pragma once

#include <string>
#include <vector>

#include "economy/RewardItem.h"

/// The icon of a kind of reward.
struct DailyCheckInRewardConfig {
  RewardType RewardId;
  std::string DailyRewardImgPath;
};

/// What a game's check-in days and boxes hold.
class IDailyDataProvider {
 public:
  virtual ~IDailyDataProvider() = default;

  virtual const std::vector<RewardItem>& GetDayRewardContents(int dayIndex) const = 0;
  virtual const std::vector<RewardItem>& GetBoxRewardContents(int boxIndex) const = 0;
  /// Null for a kind that no day holds.
  virtual const DailyCheckInRewardConfig* GetRewardConfig(RewardType rewardId) const = 0;
  /// Whether the kind's count is seconds.
  virtual bool IsRewardTypeInfinite(RewardType rewardId) const = 0;
};
