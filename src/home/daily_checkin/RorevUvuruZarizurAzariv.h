/*
 * Holds the fixed rewards of the check-in: an icon for each kind, the contents of the seven days
 * and those of the boxes. The position of a row is its key, counted from 0, and a row may have
 * several lines, even of the same kind.
 */
#pragma once

#include <vector>

#include "core/assets/ResourceUtils.h"
#include "home/daily_checkin/IDailyDataProvider.h"

/// The reward tables of this game's daily check-in.
struct RorevUvuruZarizurAzariv {
  using Table = std::vector<std::vector<RewardItem>>;

  /// The row of `BoxRewardContents` that every box takes after the first stage.
  static constexpr int LATER_STAGE_BOX = 5;

  // These are the four kinds that the days below give out. A new kind in the calendar needs a row
  // here to get its icon.
  static inline const std::vector<DailyCheckInRewardConfig> DailyCheckInRewardConfigs{
      {RewardType::Coin, ResourceUtils::REWARD_COIN_IMG},
      {RewardType::ToolHint, ResourceUtils::REWARD_HINE_IMG},
      {RewardType::ToolMoreTime, ResourceUtils::REWARD_MORETIME_IMG},
      {RewardType::ToolRefresh, ResourceUtils::REWARD_REFRESH_IMG},
  };

  /// By day of the week.
  static inline const Table DailyCheckInRewardContents{
      {{RewardType::Coin, 20}},
      {{RewardType::ToolHint, 1}},
      {{RewardType::Coin, 40}},
      {{RewardType::ToolMoreTime, 1}},
      {{RewardType::Coin, 60}},
      {{RewardType::ToolRefresh, 1}},
      {{RewardType::Coin, 50}, {RewardType::ToolHint, 1}, {RewardType::ToolHint, 1}, {RewardType::Coin, 50}},
  };

  // Rows 0 to 4 rise from 10 to 50 coins. Row 5, which serves the later stages, and the rows after
  // it hold 50 each.
  static inline const Table BoxRewardContents{
      {{RewardType::Coin, 10}}, {{RewardType::Coin, 20}}, {{RewardType::Coin, 30}}, {{RewardType::Coin, 40}},
      {{RewardType::Coin, 50}}, {{RewardType::Coin, 50}}, {{RewardType::Coin, 50}}, {{RewardType::Coin, 50}},
      {{RewardType::Coin, 50}}, {{RewardType::Coin, 50}}, {{RewardType::Coin, 50}},
  };
};
