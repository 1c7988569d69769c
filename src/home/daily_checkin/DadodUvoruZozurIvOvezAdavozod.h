/*
 * Implements `IDailyDataProvider` as a set of lookups that hand out references and pointers to
 * table entries, and declares no data of its own.
 */
#pragma once

#include "engine/text/TextArgs.h"
#include "home/daily_checkin/IDailyDataProvider.h"

/// Gives the daily check-in this game's reward tables.
class DadodUvoruZozurIvOvezAdavozod : public IDailyDataProvider {
 public:
  static std::string GetLocalizationText(std::string_view key, const engine::TextArgs& arguments);

  const std::vector<RewardItem>& GetDayRewardContents(int dayIndex) const override;
  const std::vector<RewardItem>& GetBoxRewardContents(int boxIndex) const override;
  // Null for a reward without an entry, so test the result.
  const DailyCheckInRewardConfig* GetRewardConfig(RewardType rewardId) const override;
  bool IsRewardTypeInfinite(RewardType rewardId) const override { return rewardId.IsInfinity(); }
};
