/*
 * Loads the tables of goods, unlocks, rewards and adjustments from JSON and answers questions
 * about them. Startup supplies a file reader to InitAllConfig, which fills the tables and builds
 * an index of goods by their secret resource. The lookups read those tables, so loading has to
 * come first. Some of them also need the player's current level from Managers::UserData, while
 * others take a level index and work without it.
 */
#include "board/ConfigManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/data/UserDataManager.h"
#include "board/Lists.h"
#include "core/Managers.h"
#include "engine/assets/Assets.h"

// A key that is absent from a row leaves the field at its default instead of failing the load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GoodTag, Key, SecretRes, GoldenRes, Style, Height, RealHeight, Theme)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UnlockInfo, Key, UnlockType, ShowItems, HideItems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SecretPercent, Key, typePercent, showRange)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardInfo, Key, RewardType, Count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PuzzleAdjustInfo, Key, Time, Count)

namespace {

/// Where the groups of rows of the secret table end: named levels, digits up to level 100, digits above it.
constexpr int SECRET_NAMED_ROWS_END = 2;
constexpr int SECRET_EARLY_ROWS_END = 5;
// The ends are exclusive: the groups are rows 0 to 1, 2 to 4 and 5 to 8. Adding or removing a row
// in the table means moving these bounds.
constexpr int SECRET_LATE_ROWS_END = 9;

template <typename Row>
std::vector<Row> ParseTable(const std::string& text) {
  // Throws when the text is not valid JSON or not a list. Nothing here catches it, so a broken
  // table ends the load.
  return nlohmann::json::parse(text).get<std::vector<Row>>();
}

// Gives the first match within the group. The bound on the table's size lets a short table end the
// search early. The pointer leads into the table and is void once that is loaded again.
const SecretPercent* FindSecretRow(const std::vector<SecretPercent>& rows, int begin, int end, int key) {
  for (int row = begin; row < end && row < std::ssize(rows); ++row) {
    if (rows[row].Key == key) return &rows[row];
  }
  return nullptr;
}

}  // namespace

// These types are usable at every level. GetAllCanUseRorivByLevel starts from this list and adds
// what the unlock table opens.
ConfigManager::ConfigManager()
    : NoNeedUnlockRoriv{1,   2,   4,   5,   6,   8,   9,   13,  15,  16,  18,  20,  21,  24,  27,  28,  29,  31,  32,
                        33,  36,  42,  44,  45,  47,  50,  51,  52,  53,  54,  55,  57,  58,  60,  64,  67,  70,  74,
                        76,  77,  79,  80,  81,  84,  85,  88,  89,  90,  92,  93,  97,  98,  99,  100, 101, 102, 103,
                        104, 109, 110, 111, 112, 113, 114, 117, 118, 121, 122, 123, 125, 126, 128, 130, 131, 132, 157} {
}

void ConfigManager::Startup() {
  InitAllConfig([](const std::string& path) {
    std::optional<std::string> text = engine::Assets::ReadFile(path);
    if (!text) throw std::runtime_error("Missing table " + path);
    return *std::move(text);
  });
  // Reached only when every table was read and parsed, since a failure throws before it.
  _status = ManagerStatus::Started;
}

void ConfigManager::InitAllConfig(const FileReader& read) {
  GoodTags = ParseTable<GoodTag>(read(JSON_GOOD_TAGS_PATH));
  // Cleared first, because the loop appends and a second load would list each type twice.
  SecretGoodCfg.clear();
  for (const GoodTag& tag : GoodTags) {
    // A tag without a secret resource joins no group. Otherwise all such goods would count as
    // related to each other.
    if (!tag.SecretRes.empty()) SecretGoodCfg[tag.SecretRes].push_back(tag.Key);
  }
  SecretGoodPercent = ParseTable<SecretPercent>(read(JSON_SECRET_PERCENT_PATH));
  UnlockConfig = ParseTable<UnlockInfo>(read(JSON_UNLOCK_PATH));
  RewardConfig = ParseTable<RewardInfo>(read(JSON_REWARD_PATH));
  PuzzleAdjustConfig = ParseTable<PuzzleAdjustInfo>(read(JSON_PUZZLE_ADJUST_PATH));
}

ConfigManager::StylePools ConfigManager::GetAllRorivByStyle() const {
  StylePools pools;
  for (const int style : {1, 2, 3, 4}) {
    for (const GoodTag& tag : GoodTags) {
      // Styles count from 1 and pools from 0, and the remainder wraps when there are fewer pools
      // than styles. With three pools, style 4 gives 3 % 3 = 0 and shares the pool of style 1.
      // Tags of any other style land in no pool.
      if (tag.Style == style) pools[(style - 1) % pools.size()].push_back(tag.Key);
    }
  }
  return pools;
}

ConfigManager::StylePools ConfigManager::GetRorivByStyle(bool onlyUnlocked) const {
  return onlyUnlocked ? GetRorivByStyleAt(Managers::UserData->CurrentPuzzleIndex()) : GetAllRorivByStyle();
}

ConfigManager::StylePools ConfigManager::GetRorivByStyleAt(int index) const {
  const std::vector<int> usable = GetAllCanUseRorivByLevel(index);
  StylePools pools = GetAllRorivByStyle();
  // Erasing within each pool keeps the pools in place, so a style with nothing usable leaves an
  // empty pool and the others keep their positions.
  for (std::vector<int>& pool : pools) std::erase_if(pool, [&](int type) { return !Lists::Contains(usable, type); });
  return pools;
}

std::vector<int> ConfigManager::GetAllCanUseRorivByLevel(int index) const {
  std::vector<int> usable = NoNeedUnlockRoriv;
  for (const UnlockInfo& row : UnlockConfig) {
    // A row opens at its own index: for index 9, Key 9 is included and Key 10 is not. Skipping
    // instead of stopping means the rows need no order here.
    if (row.Key > index) continue;
    Lists::Append(usable, row.ShowItems);
    Lists::Append(usable, row.HideItems);
  }
  return usable;
}

bool ConfigManager::IsGoodUnlock(int type) const {
  for (const UnlockInfo& row : UnlockConfig) {
    if (Lists::Contains(row.ShowItems, type) || Lists::Contains(row.HideItems, type)) {
      // The first row that names the type decides. A type that no row names counts as unlocked.
      return Managers::UserData->CurrentPuzzleIndex() >= row.Key;
    }
  }
  return true;
}

const GoodTag& ConfigManager::FindGoodTag(int type) const {
  // Static, because the method returns a reference and the getters for resource names pass
  // references into it on to their callers.
  static const GoodTag UNKNOWN{.Style = 1, .Height = 1, .RealHeight = 1};
  const auto found = std::ranges::find(GoodTags, type, &GoodTag::Key);
  return found == GoodTags.end() ? UNKNOWN : *found;
}

int ConfigManager::GetRorivStyle(int type) const { return FindGoodTag(type).Style; }

int ConfigManager::GetRorivHeight(int type) const { return FindGoodTag(type).Height; }

int ConfigManager::GetRorivRealHeight(int type) const { return FindGoodTag(type).RealHeight; }

const std::string& ConfigManager::GetSecretResByType(int type) const { return FindGoodTag(type).SecretRes; }

const std::string& ConfigManager::GetGoldenResByType(int type) const { return FindGoodTag(type).GoldenRes; }

std::vector<int> ConfigManager::GetSecretRelatedRoriv(int type) const {
  const auto group = SecretGoodCfg.find(GetSecretResByType(type));
  if (group == SecretGoodCfg.end()) return {};
  std::vector<int> related = group->second;
  // A type is not related to itself, so it is taken out of the copy while the index stays whole.
  Lists::RemoveFirst(related, type);
  return related;
}

const SecretPercent* ConfigManager::GetSecretRorivPercent(int levelIndex) const {
  // The table is keyed by level, which counts from 1, while the argument counts from 0. Index 22
  // is level 23, found under 23 among the named rows or under its last digit, 3, in a later group.
  const int level = levelIndex + 1;
  if (const SecretPercent* named = FindSecretRow(SecretGoodPercent, 0, SECRET_NAMED_ROWS_END, level)) return named;
  // This threshold is tested before the other one, because a level beyond both would otherwise
  // take the early rows. A digit without a row gives null and does not fall back to another group.
  if (level > SECRET_GOOD_SHOW_START_LEVEL2) {
    return FindSecretRow(SecretGoodPercent, SECRET_EARLY_ROWS_END, SECRET_LATE_ROWS_END, level % 10);
  }
  if (level > SECRET_GOOD_SHOW_START_LEVEL1) {
    return FindSecretRow(SecretGoodPercent, SECRET_NAMED_ROWS_END, SECRET_EARLY_ROWS_END, level % 10);
  }
  return nullptr;
}

int ConfigManager::GetGoldenUnlockLevel() const {
  const auto row = std::ranges::find(UnlockConfig, UnlockType::Golden_Tip, &UnlockInfo::UnlockType);
  // Key is an index from 0 and the result a level from 1, so Key 9 gives level 10. Without a
  // golden row the result is level 1.
  return row == UnlockConfig.end() ? 1 : row->Key + 1;
}

std::optional<UnlockInfo> ConfigManager::GetLastUnlockRoriv(int index, int distance) const {
  // Searches from the back for the first row that is already open. This is the latest unlock only
  // while the table is sorted by rising Key.
  const auto row = std::find_if(UnlockConfig.rbegin(), UnlockConfig.rend(),
                                [&](const UnlockInfo& info) { return info.Key <= index; });
  // With index 12 and distance 3, a row with Key 10 is 2 levels back and counts, while Key 9 is 3
  // back and gives none.
  if (row == UnlockConfig.rend() || index - row->Key >= distance) return std::nullopt;
  return UnlockInfo{.Key = row->Key, .ShowItems = row->ShowItems, .HideItems = row->HideItems};
}

std::vector<RewardItem> ConfigManager::GetStreakReward(int rewardIndex) const {
  if (rewardIndex == -1) rewardIndex = static_cast<int>(RewardConfig.size()) - 1;
  // Boxes are numbered from 1 in the table, so index 0 reads "streak_box_1". A box may span
  // several rows, and a key without rows gives an empty list.
  const std::string key = fmt::format("streak_box_{0}", rewardIndex + 1);
  std::vector<RewardItem> items;
  for (const RewardInfo& row : RewardConfig) {
    if (row.Key == key) items.emplace_back(GetRewardTypeByConfig(row.RewardType), row.Count);
  }
  return items;
}

RewardType ConfigManager::GetRewardTypeByConfig(std::string_view name) {
  if (name == "coin") return RewardType::Coin;
  if (name == "hint") return RewardType::ToolHint;
  if (name == "refresh") return RewardType::ToolRefresh;
  if (name == "freeze") return RewardType::ToolMoreTime;
  if (name == "rocket") return RewardType::Rocket;
  if (name == "clock") return RewardType::Clock;
  if (name == "heart") return RewardType::Heart;
  if (name == "infinityHeart") return RewardType::InfinityHeart;
  // Names must match exactly, including case. An unknown one in the table surfaces when
  // GetStreakReward reads its row, not while the tables load.
  throw std::invalid_argument(fmt::format("No reward is named \"{}\"", name));
}
