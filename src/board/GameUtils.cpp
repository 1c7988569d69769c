/*
 * Answers questions about a level by joining three sources: the player's stored level index,
 * remote switches and numbers, and the fixed rules of `LevelSchedule` and the config tables.
 * Indexes count from 0, while `LevelSchedule` counts from 1, so 1 is added on the way there.
 * Results are not kept here, so an answer can change as soon as the player's level or a remote
 * value does. The reward half maps each reward to an inventory key and then books it as a count or
 * as unlimited use.
 */
#include "board/GameUtils.h"

#include <algorithm>
#include <stdexcept>

#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "economy/lives/BaseHeartManager.h"
#include "level_screens/ToolManager.h"

namespace {

/// The tool tips appear after this level index.
constexpr int LAST_INDEX_WITHOUT_TOOL_GUIDE = 4;
// With the interval below, the steps are 11, 21, 31 and so on.
constexpr int FIRST_PROP_LEVEL = 11;
constexpr int PROP_LEVEL_INTERVAL = 10;

int CurrentIndex() { return Managers::UserData->CurrentPuzzleIndex(); }

int OrCurrent(int index) { return index == -1 ? CurrentIndex() : index; }

int RemoteInt(const char* key) { return Managers::CloudServices->GetIntRemoteConfig(key); }

}  // namespace

// A negative level stands for the current one. The stored index counts from 0, hence the 1 added
// to it.
DifficultLevel GameUtils::GetPuzzleDiff(int level) {
  return LevelSchedule::Difficulty(level < 0 ? CurrentIndex() + 1 : level);
}

bool GameUtils::IsSoldOutLevel(int index) {
  return RemoteInt(RemoteConfigKeys::SOLD_OUT_LEVEL_OPEN) > 0 && LevelSchedule::IsSoldOut(OrCurrent(index) + 1);
}

// The index is taken as it is: -1 does not stand for the current level here. A result of -1 means
// either a closed switch or a level without moving shelves.
int GameUtils::IsMoveShelfLevel(int index) {
  return RemoteInt(RemoteConfigKeys::MOVE_SHELF_LEVEL_OPEN) > 0 ? LevelSchedule::MoveOrdinal(index + 1) : -1;
}

// With the switch closed the ordinal is -1, for which `MoveSpeed` gives its default of 1.0.
float GameUtils::GetMoveShelfSpeed() { return LevelSchedule::MoveSpeed(IsMoveShelfLevel(CurrentIndex())); }

const UnlockInfo* GameUtils::GetCurUnlockInfo(int index) {
  const std::vector<UnlockInfo>& rows = Managers::Config->UnlockConfig;
  // The binary search needs the rows in ascending order of `Key`. The result points into the
  // config table, so it must not outlive those rows.
  const auto row = std::ranges::lower_bound(rows, OrCurrent(index), {}, &UnlockInfo::Key);
  return row == rows.end() ? nullptr : &*row;
}

int GameUtils::GetCurUnlockInterval(const UnlockInfo* info) {
  if (!info) info = GetCurUnlockInfo();
  if (!info) throw std::logic_error("Nothing is left to unlock");
  int previousKey = 0;
  for (const UnlockInfo& row : Managers::Config->UnlockConfig) {
    // The last smaller key wins, which is the nearest one because the rows ascend. With keys 5, 9
    // and 14, the interval of 14 is 14 - 9 = 5. The first unlock is measured from 0.
    if (row.Key < info->Key) previousKey = row.Key;
  }
  return info->Key - previousKey;
}

std::optional<UnlockInfo> GameUtils::GetLastUnlockRoriv(int index, int distance) {
  return Managers::Config->GetLastUnlockRoriv(index, distance);
}

bool GameUtils::IsHaveSecretRoriv(int index) { return Managers::Config->GetSecretRorivPercent(index) != nullptr; }

bool GameUtils::IsNeedToolGuide() { return CurrentIndex() > LAST_INDEX_WITHOUT_TOOL_GUIDE; }

// The remote list holds indexes counted from 0, not level numbers.
bool GameUtils::ShouldShowRateUs() {
  return Managers::UserData->RateUsEnabled() &&
         Lists::Contains(Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::RATE_SHOW), CurrentIndex());
}

int GameUtils::GetBoosterOpenLevel() { return RemoteInt(RemoteConfigKeys::BOOSTER_OPEN_LEVEL); }

int GameUtils::GetStreakOpenLevel() { return RemoteInt(RemoteConfigKeys::STREAK_OPEN_LEVEL); }

int GameUtils::GetCurDonePropLevel(int index) {
  // Indexes before the first step count as 0 beyond it and so give 11.
  const int beyondFirst = std::max(0, OrCurrent(index) - FIRST_PROP_LEVEL);
  // Rounds up to a whole interval. Index 12 is 1 beyond, (1 + 9) / 10 * 10 = 10, which gives 21.
  // Index 21 is 10 beyond, 19 / 10 * 10 = 10, and stays at 21.
  return FIRST_PROP_LEVEL + (beyondFirst + PROP_LEVEL_INTERVAL - 1) / PROP_LEVEL_INTERVAL * PROP_LEVEL_INTERVAL;
}

ToolType GameUtils::GetDoneRewardToolType(int level) {
  if (level < 0) level = GetCurDonePropLevel();
  // The tools alternate from step to step: 11 / 10 is odd and gives a hint, 21 / 10 is even and
  // gives more time.
  return level / PROP_LEVEL_INTERVAL % 2 == 0 ? ToolType::MoreTime : ToolType::Hint;
}

std::string GameUtils::GetInventoryKeyByRewardType(RewardType type) {
  switch (type.Value()) {
    case RewardType::Coin.Value(): return InventoryKeys::COIN;
    case RewardType::ToolHint.Value(): return InventoryKeys::HINT;
    case RewardType::ToolRefresh.Value(): return InventoryKeys::REFRESH;
    case RewardType::ToolMoreTime.Value(): return InventoryKeys::MORE_TIME;
    // A limited reward and its unlimited kind share one key. `ReceiveRewardsData` tells them apart
    // by `IsInfinity`.
    case RewardType::Rocket.Value():
    case RewardType::InfinityRocket.Value(): return InventoryKeys::ROCKET;
    case RewardType::Clock.Value():
    case RewardType::InfinityClock.Value(): return InventoryKeys::CLOCK;
    case RewardType::Heart.Value():
    case RewardType::InfinityHeart.Value(): return InventoryKeys::HEART;
    default: throw std::invalid_argument(fmt::format("Reward type {} has no inventory key", type.Value()));
  }
}

void GameUtils::ReceiveRewardsData(const std::vector<RewardItem>& items, const std::string& earnWay) {
  for (const RewardItem& item : items) {
    // Looked up before the branch, so a reward without a key throws before it is booked. The items
    // ahead of it in the list are granted by then.
    const std::string key = GetInventoryKeyByRewardType(item.Type);
    if (!item.Type.IsInfinity()) {
      Managers::Inventory->Add(key, item.Count, earnWay);
    } else if (item.Type == RewardType::InfinityHeart) {
      Managers::Heart->AddInfinite(item.Count);
    } else {
      // Unlimited rockets and clocks arrive here. Unlimited hearts have their own manager.
      Managers::ToolMgr->AddToolLimitTime(key, item.Count);
    }
  }
}

std::string GameUtils::GetRewardPath(RewardType type) {
  if (type.IsInfinity()) throw std::invalid_argument(fmt::format("Reward type {} has no icon path", type.Value()));
  return type.GetRewardIcon();
}
