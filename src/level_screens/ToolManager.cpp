/*
 * Seeds the starting stock once the inventory has started, gates the boosters by the count of
 * classic levels entered, and keeps each booster's unlimited period as a begin time and a length
 * in the user data. The time left is worked out from those two on each call, so no timer runs
 * here. The private helpers at the end turn an inventory key into the rocket's or the clock's own
 * fields.
 */
#include "level_screens/ToolManager.h"

#include <algorithm>
#include <limits>

#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "engine/tasks/Waits.h"

using namespace engine;

namespace {

constexpr int LEVELS_FROM_BOOSTERS_TO_LILY = 4;

int Now() { return static_cast<int>(TimeUtils::GetUnixTimestamp()); }

// A negative open level means switched off. It is refused first, since a count of 0 or more would
// pass the comparison.
bool HasReached(int openLevel) { return openLevel >= 0 && Managers::UserData->GetEnterClassicCount() >= openLevel; }

}  // namespace

Task<> ToolManager::InitTool() {
  co_await Until([] { return Managers::Inventory->IsStarted(); });
  Managers::Inventory->SetInitValues({{InventoryKeys::HINT, 1},
                                      {InventoryKeys::MORE_TIME, 1},
                                      {InventoryKeys::HEART, 5},
                                      {InventoryKeys::REFRESH, 1},
                                      {InventoryKeys::ROCKET, 3},
                                      {InventoryKeys::CLOCK, 3}});
  // Only a time never set: from 2038 on a stored time reads as negative, and the lives manager reads it on.
  if (Managers::UserData->LastRecoverHeartTime() == 0) Managers::UserData->SetLastRecoverHeartTime(Now());
  _status = ManagerStatus::Started;
}

bool ToolManager::IsBoosterEnable() const { return HasReached(GameUtils::GetBoosterOpenLevel()); }

// With boosters opening at level 10 this gives 14. The -1 is passed on unchanged, so that
// HasReached refuses it too.
int ToolManager::GetLilyToolOpenLevel() const {
  const int open = GameUtils::GetBoosterOpenLevel();
  if (open < 0) return -1;
  // The remote configuration may set the boosters' level near the top of int, where adding would overflow.
  constexpr int LAST = std::numeric_limits<int>::max();
  return open > LAST - LEVELS_FROM_BOOSTERS_TO_LILY ? LAST : open + LEVELS_FROM_BOOSTERS_TO_LILY;
}

bool ToolManager::IsLilyToolEnable() const { return HasReached(GetLilyToolOpenLevel()); }

// A period of 600 seconds begun 200 seconds ago has 400 left. An ended period, or a key without
// one, gives 0.
int ToolManager::GetToolLimitTime(const std::string& key) const {
  const int duration = GetUnlimitedDuration(key);
  return duration <= 0 ? 0 : std::max(0, duration - (Now() - GetUnlimitedBeginTime(key)));
}

bool ToolManager::AddToolLimitTime(const std::string& key, int addDuration) {
  if (addDuration < 1) return false;
  const int duration = GetUnlimitedDuration(key);
  const int begin = GetUnlimitedBeginTime(key);
  // A running period keeps its begin time and grows: 600 seconds begun 200 ago, plus 300, become
  // 900, of which 700 are left. An ended one starts again from now with the added length alone.
  if (begin != 0 && Now() - begin < duration) {
    SetUnlimitedDuration(key, duration + addDuration, begin);
  } else {
    SetUnlimitedDuration(key, addDuration, Now());
  }
  return true;
}

int ToolManager::GetUnlimitedDuration(const std::string& key) {
  if (key == InventoryKeys::ROCKET) return Managers::UserData->RocketUnlimitedDuration();
  return key == InventoryKeys::CLOCK ? Managers::UserData->ClockUnlimitedDuration() : 0;
}

int ToolManager::GetUnlimitedBeginTime(const std::string& key) {
  if (key == InventoryKeys::ROCKET) return Managers::UserData->RocketUnlimitedBeginTime();
  return key == InventoryKeys::CLOCK ? Managers::UserData->ClockUnlimitedBeginTime() : 0;
}

// Keys other than these two are ignored here, in line with the 0 that both getters return for
// them.
void ToolManager::SetUnlimitedDuration(const std::string& key, int duration, int beginTime) {
  if (key == InventoryKeys::ROCKET) {
    Managers::UserData->SetRocketUnlimitedDuration(duration);
    if (beginTime > 0) Managers::UserData->SetRocketUnlimitedBeginTime(beginTime);
  } else if (key == InventoryKeys::CLOCK) {
    Managers::UserData->SetClockUnlimitedDuration(duration);
    if (beginTime > 0) Managers::UserData->SetClockUnlimitedBeginTime(beginTime);
  }
}
