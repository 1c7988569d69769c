/*
 * Fills in the amount and icon of one reward, asking the manager's data provider for both, so the
 * provider must be set before Init runs.
 */
#include "home/daily_checkin/views/DailyRewardItem.h"

#include "core/ScreenHelpers.h"
#include "home/daily_checkin/DailyCheckInManager.h"

using namespace engine;

ENGINE_COMPONENT(DailyRewardItem);

namespace {

// Coins give the bare number, such as 50, timed kinds a duration, and the rest a form like x1.
std::string AmountText(RewardItem reward, const IDailyDataProvider& provider) {
  if (reward.Type == RewardType::Coin) return std::to_string(reward.Count);
  if (provider.IsRewardTypeInfinite(reward.Type)) return TimeUtils::FormatTimeLeft(reward.Count);
  return fmt::format("x{}", reward.Count);
}

}  // namespace

void DailyRewardItem::Init(RewardItem reward) {
  const IDailyDataProvider& provider = *DailyCheckInManager::Instance().DataProvider;
  // A count of zero hides the whole amount.
  Find("Count")->SetActive(reward.Count != 0);
  Find<Text>("Count/Text")->Content = AmountText(reward, provider);
  if (const DailyCheckInRewardConfig* config = provider.GetRewardConfig(reward.Type)) {
    SetSpriteAsync(Find("RewardImg"), config->DailyRewardImgPath, true);
  }
}
