/*
 * Looks up the check-in's rewards in the static tables of `RorevUvuruZarizurAzariv` and its texts
 * in the default string table. Only the box rewards depend on anything but the argument: they also
 * follow the manager's stage.
 */
#include "home/daily_checkin/DadodUvoruZozurIvOvezAdavozod.h"

#include <algorithm>

#include "core/utils/TextUtils.h"
#include "engine/text/Strings.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/RorevUvuruZarizurAzariv.h"

using Tables = RorevUvuruZarizurAzariv;

std::string DadodUvoruZozurIvOvezAdavozod::GetLocalizationText(std::string_view key,
                                                               const engine::TextArgs& arguments) {
  return TextUtils::GetLocalizedString(engine::Strings::DEFAULT_TABLE, key, arguments);
}

const std::vector<RewardItem>& DadodUvoruZozurIvOvezAdavozod::GetDayRewardContents(int dayIndex) const {
  return Tables::DailyCheckInRewardContents.at(dayIndex);
}

const std::vector<RewardItem>& DadodUvoruZozurIvOvezAdavozod::GetBoxRewardContents(int boxIndex) const {
  // In stage 0 the index picks the box's own rewards; from stage 1 on, the boxes share one entry
  // and the index is ignored.
  return Tables::BoxRewardContents.at(DailyCheckInManager::Instance().Stage() <= 0 ? boxIndex
                                                                                   : Tables::LATER_STAGE_BOX);
}

const DailyCheckInRewardConfig* DadodUvoruZozurIvOvezAdavozod::GetRewardConfig(RewardType rewardId) const {
  const auto& configs = Tables::DailyCheckInRewardConfigs;
  const auto found = std::ranges::find(configs, rewardId, &DailyCheckInRewardConfig::RewardId);
  // Points into the shared table, so the caller must not delete it.
  return found == configs.end() ? nullptr : &*found;
}
