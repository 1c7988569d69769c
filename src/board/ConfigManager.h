#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/ConfigTables.h"
#include "core/IGameManager.h"
#include "economy/RewardItem.h"

/// The constants of the level design and its five tables. A "level" here is a level number, an "index" one less.
class ConfigManager : public IGameManager {
 public:
  /// The kinds of styles 1, 2 and 3.
  using StylePools = std::array<std::vector<int>, 3>;
  /// Gives the text of a table by its path.
  using FileReader = std::function<std::string(const std::string& path)>;
  /// A stretch of a level's list of kinds, as fractions of its length.
  struct SecretRange {
    float Low;
    float High;
  };

  static constexpr const char* JSON_DIRECTORY = "ConfigJson/";
  static constexpr const char* JSON_UNLOCK_PATH = "ConfigJson/UnlockConfig";
  static constexpr const char* JSON_GOOD_TAGS_PATH = "ConfigJson/GoodTagsConfig";
  static constexpr const char* JSON_SECRET_PERCENT_PATH = "ConfigJson/SecretRorivConfig";
  static constexpr const char* JSON_REWARD_PATH = "ConfigJson/RewardConfig";
  static constexpr const char* JSON_PUZZLE_ADJUST_PATH = "ConfigJson/PuzzleAdjustConfig";

  static constexpr int TOOL_HINT_UNLOCK_LEVEL = 3;
  static constexpr int TOOL_MORE_TIME_UNLOCK_LEVEL = 0;
  static constexpr int TOOL_REFRESH_UNLOCK_LEVEL = 6;
  /// The empty slots of every row behind the front.
  static constexpr int DEFAULT_SPACE_COUNT = 5;
  static constexpr int NORMAL_LEVEL_GET_COIN = 2;
  static constexpr int HARD_LEVEL_GET_COIN = 5;
  static constexpr int SUPER_LEVEL_GET_COIN = 10;

  /// The indexes of the two tutorial levels.
  static constexpr int GOLDEN_UNLOCK_LEVEL = 9;
  static constexpr int SECRET_UNLOCK_LEVEL = 30;
  /// The golden goods to collect for each reward of the event's first round, and of its later ones.
  static constexpr std::array GOlDEN_REWARD1{12, 16, 20, 24};
  static constexpr std::array GOlDEN_REWARD2{20, 28, 36, 40};

  /// Above the first level kinds are picked by `LEVEL_TYPES_RATE1`, above the second by `LEVEL_TYPES_RATE2`.
  static constexpr int LEVEL_TYPES_LOGIC_MIDDLE1 = 50;
  static constexpr int LEVEL_TYPES_LOGIC_MIDDLE2 = 200;
  /// The shares of styles 1 and 2 in the first part of a level, then of styles 1, 2 and 3 in the rest.
  static constexpr std::array LEVEL_TYPES_RATE1{0.5F, 0.5F, 0.4F, 0.55F, 0.05F};
  static constexpr std::array LEVEL_TYPES_RATE2{0.45F, 0.55F, 0.4F, 0.53F, 0.07F};

  /// Up to this level the difficult ones are listed; above it their last digit tells.
  static constexpr int DIFFICULT_SEPARATE_LEVEL = 100;
  static constexpr std::array DIFFICULT_LEVELS{8, 14, 18, 25, 32, 40, 48, 50, 58, 67, 73, 81, 88, 96, 100};
  static constexpr std::array SUPAR_DIFFICULT_LEVELS{16, 26, 33, 41, 53, 71, 83, 92};
  static constexpr std::array DIFFICULT_TAIL{0, 3};
  static constexpr std::array SUPAR_DIFFICULT_TAIL{6, 7};

  static constexpr int LOCK_SHELF_BEGIN_LEVEL = 200;
  /// The levels skipped between two with locked shelves, in turn.
  static constexpr std::array LOCK_SHELF_INTERVAL{3, 5, 4};
  /// A level with more shelves than this locks `LOCK_SHELF_COUNT_2` of them.
  static constexpr int LOCK_SHELF_COUNT_MIDDLE = 9;
  static constexpr int LOCK_SHELF_COUNT_1 = 1;
  static constexpr int LOCK_SHELF_COUNT_2 = 2;

  /// The sold-out levels of the first stage, and their positions in each cycle after it.
  static constexpr std::array SOLD_OUT_LEVEL_LIST_1{19, 20, 29, 42, 49, 62, 72, 79, 90};
  static constexpr std::array SOLD_OUT_LEVEL_LIST_2{2, 11};
  static constexpr int SOLD_OUT_LEVEL_STAGE_1 = 100;
  static constexpr int SOLD_OUT_LEVEL_LOOP = 20;

  /// The positions of the moving-shelf levels in each cycle after the first stage, and after the second.
  static constexpr std::array MOVE_LEVEL_LIST_1{4, 15};
  static constexpr std::array MOVE_LEVEL_LIST_2{9, 18};
  static constexpr int MOVE_LEVEL_STAGE_1 = 20;
  static constexpr int MOVE_LEVEL_STAGE_2 = 100;
  static constexpr int MOVE_LEVEL_LOOP = 20;

  static constexpr std::array<SecretRange, 3> SECRET_GOOD_RANGE{{{0.0F, 0.5F}, {0.0F, 0.7F}, {0.3F, 0.8F}}};
  /// Above the first level rows 2 to 4 of the secret table apply, above the second rows 5 to 8.
  static constexpr int SECRET_GOOD_SHOW_START_LEVEL1 = 30;
  static constexpr int SECRET_GOOD_SHOW_START_LEVEL2 = 100;
  /// The state of a golden good whose coat is whole.
  static constexpr int ALL_GOLDEN_STATE = 4;
  /// The first level with golden goods.
  static constexpr int GOLDEN_STAGE_LEVEL = 10;

  /// The progress that earns one spin, and one star box.
  static constexpr int SPIN_INTERVAL = 20;
  static constexpr int STARBOX_INTERVAL = 2000;
  static constexpr std::array STREAK_REWARD_UNLCOK_LIST{4, 10, 18, 30};

  std::vector<GoodTag> GoodTags;
  /// The kinds that share each secret cover.
  std::map<std::string, std::vector<int>> SecretGoodCfg;
  std::vector<SecretPercent> SecretGoodPercent;
  /// In ascending `Key`.
  std::vector<UnlockInfo> UnlockConfig;
  std::vector<RewardInfo> RewardConfig;
  std::vector<PuzzleAdjustInfo> PuzzleAdjustConfig;
  /// The kinds that the player has from the start.
  std::vector<int> NoNeedUnlockRoriv;

  ConfigManager();
  /// Loads the built-in tables.
  void Startup() override;
  /// Loads the tables from elsewhere. Throws when one is missing or malformed.
  void InitAllConfig(const FileReader& read);

  /// With `onlyUnlocked`, the kinds that the player has at the current level.
  StylePools GetRorivByStyle(bool onlyUnlocked) const;
  /// The kinds that a player has at a level index.
  StylePools GetRorivByStyleAt(int index) const;
  std::vector<int> GetAllCanUseRorivByLevel(int index) const;
  bool IsGoodUnlock(int type) const;

  /// Each answers 1, or an empty text, for an unknown kind.
  int GetRorivStyle(int type) const;
  int GetRorivHeight(int type) const;
  int GetRorivRealHeight(int type) const;
  const std::string& GetSecretResByType(int type) const;
  const std::string& GetGoldenResByType(int type) const;

  /// The other kinds under the same secret cover.
  std::vector<int> GetSecretRelatedRoriv(int type) const;
  /// Null for a level without secret goods.
  const SecretPercent* GetSecretRorivPercent(int levelIndex) const;
  int GetGoldenUnlockLevel() const;
  /// The latest unlock at or before the index, while it is fewer than `distance` levels old.
  std::optional<UnlockInfo> GetLastUnlockRoriv(int index, int distance) const;

  /// The contents of a win-streak box, counted from 0.
  std::vector<RewardItem> GetStreakReward(int rewardIndex) const;
  /// Throws for a name that is no reward kind.
  static RewardType GetRewardTypeByConfig(std::string_view name);

 private:
  const GoodTag& FindGoodTag(int type) const;
  StylePools GetAllRorivByStyle() const;
};
