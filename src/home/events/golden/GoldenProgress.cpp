/*
 * Turns golden goods into completed steps and rewards, working on a plain copy of the saved
 * progress. Load reads the four saved fields and Store writes them back, so the result of
 * CalculateCurRewards lasts only if the caller stores it afterwards. The reward table here and the
 * targets in ConfigManager are read with the same step index.
 */
#include "home/events/golden/GoldenProgress.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "core/Managers.h"
#include "home/events/rewards/HomeRewardPanel.h"

namespace {

constexpr std::array STEP_REWARDS{RewardType::Coin, RewardType::ToolHint, RewardType::ToolMoreTime,
                                  RewardType::ToolRefresh};
constexpr int LAST_STEP = STEP_REWARDS.size() - 1;

void AddLine(std::vector<RewardItem>& lines, RewardItem reward) {
  const auto sameKind = std::ranges::find(lines, reward.Type, &RewardItem::Type);
  // Once the list is full, a reward joins the first line of its kind. Nine steps in a row pass
  // through all four kinds, so a full list has a line to take it.
  if (lines.size() >= HomeRewardPanel::MOST_CELLS && sameKind != lines.end()) {
    sameKind->Count += reward.Count;
  } else {
    lines.push_back(reward);
  }
}

}  // namespace

GoldenProgress GoldenProgress::Load() {
  const UserDataManager& user = *Managers::UserData;
  // A saved index outside the table would make GetRewardTypeByIndex throw.
  return {.Pending = user.GoldenGameGet(),
          .Count = user.GoldenCurGet(),
          .Step = std::clamp(user.CurGoldenRewardIndex(), 0, LAST_STEP),
          .IsFirstRound = user.GoldenRewardFirstRound()};
}

void GoldenProgress::Store() const {
  UserDataManager& user = *Managers::UserData;
  user.SetGoldenGameGet(Pending);
  user.SetGoldenCurGet(Count);
  user.SetCurGoldenRewardIndex(Step);
  user.SetGoldenRewardFirstRound(IsFirstRound);
}

RewardType GoldenProgress::GetRewardTypeByIndex(int goldenRewardIndex) { return STEP_REWARDS.at(goldenRewardIndex); }

GoldenRewardInfo GoldenProgress::GetRewardInfo() const {
  const RewardType type = GetRewardTypeByIndex(Step);
  const auto& targets = IsFirstRound ? ConfigManager::GOlDEN_REWARD1 : ConfigManager::GOlDEN_REWARD2;
  return {targets[Step], {type, type == RewardType::Coin ? GOLDEN_COIN_COUNT : 1}};
}

std::vector<RewardItem> GoldenProgress::CalculateCurRewards() {
  std::vector<RewardItem> rewards;
  Count += std::exchange(Pending, 0);
  // The target is read anew after each step, and the rest carries over: with targets 3 and 4, a
  // count of 5 pays one reward and leaves 2 towards the second.
  for (GoldenRewardInfo info = GetRewardInfo(); Count >= info.Target; info = GetRewardInfo()) {
    AddLine(rewards, info.Reward);
    Count -= info.Target;
    Step = Step == LAST_STEP ? 0 : Step + 1;
  }
  // The first round ends by coming to rest on its last step. Passing straight through it repeats the round.
  if (Step == LAST_STEP) IsFirstRound = false;
  return rewards;
}
