/*
 * Pins down which levels are special, how the shipped tables agree with each other, and a few
 * small conversions. LevelsWhere turns a condition on a level into the list of levels that meet
 * it, so that a schedule can be compared as a whole. The later tests look at the unlock and tag
 * tables, the size of real boards, the remote defaults and the time and version texts.
 */
#include <set>

#include "board/GameUtils.h"
#include "board/RemoteConfigKeys.h"
#include "tests/board/rules/BoardTest.h"

namespace {

using testing::ElementsAre;

class Schedule : public BoardTest {
 protected:
  // Both ends of the range are included. The auto parameter lets a lambda or a plain function such
  // as IsSoldOut be passed.
  static std::vector<int> LevelsWhere(int first, int last, auto condition) {
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) {
      if (condition(level)) levels.push_back(level);
    }
    return levels;
  }
};

TEST_F(Schedule, GoesOnAcrossLevelOneHundred) {
  const auto is = [](DifficultLevel kind) {
    // The kind is captured by copy, because the outer lambda has returned by the time the inner
    // one runs.
    return [=](int level) { return LevelSchedule::Difficulty(level) == kind; };
  };
  EXPECT_THAT(LevelsWhere(90, 115, is(DifficultLevel::Hard)), ElementsAre(96, 100, 103, 110, 113));
  EXPECT_THAT(LevelsWhere(90, 115, is(DifficultLevel::SuperHard)), ElementsAre(92, 106, 107));
  EXPECT_THAT(LevelsWhere(80, 135, LevelSchedule::IsSoldOut), ElementsAre(90, 102, 111, 122, 131));

  const auto moving = LevelsWhere(1, 140, [](int level) { return LevelSchedule::MoveOrdinal(level) >= 0; });
  // The gaps alternate between 11 and 9, stretch to 14 from 95 to 109, and then go on with 9 and
  // 11. The ordinal does not restart: 109 follows 95 as number 8 after 7.
  EXPECT_THAT(moving, ElementsAre(24, 35, 44, 55, 64, 75, 84, 95, 109, 118, 129, 138));
  for (int ordinal = 0; ordinal < std::ssize(moving); ++ordinal) {
    EXPECT_EQ(LevelSchedule::MoveOrdinal(moving[ordinal]), ordinal);
  }

  // The table is asked with an index one below the level, so level 31 asks for 30.
  const auto secret = [&](int level) { return Config.GetSecretRorivPercent(level - 1) != nullptr; };
  EXPECT_THAT(LevelsWhere(1, 41, secret), ElementsAre(31, 34, 36, 37, 41));
  EXPECT_THAT(LevelsWhere(97, 107, secret), ElementsAre(97, 101, 103, 105, 107));

  // The same small record is laid at each level, so the level alone decides whether there are
  // locks.
  const auto locks = [&](int level) { return Lay(Record(6, 10), level)->GetLockShelfCount() > 0; };
  EXPECT_THAT(LevelsWhere(190, 226, locks), ElementsAre(200, 204, 210, 215, 219, 225));
}

TEST_F(Schedule, AnUnlockCountsAsNewForThreeLevels) {
  Config.UnlockConfig = {{.Key = 10}, {.Key = 25}};
  const auto isNew = [&](int index) { return Config.GetLastUnlockRoriv(index, 3).has_value(); };
  // With a span of 3, key 10 is new at 10, 11 and 12 and no longer at 13.
  EXPECT_THAT(LevelsWhere(0, 40, isNew), ElementsAre(10, 11, 12, 25, 26, 27));
}

TEST_F(Schedule, TheShippedTablesFitTogether) {
  const std::vector<int> all = Config.GetAllCanUseRorivByLevel(299);
  std::vector<int> tagged;
  for (const GoodTag& tag : Config.GoodTags) tagged.push_back(tag.Key);
  EXPECT_THAT(all, testing::UnorderedElementsAreArray(tagged));
  EXPECT_THAT(Config.GetRorivByStyleAt(49)[2], testing::IsEmpty());

  // A neighbour pair with the first key greater or equal would be found, so the keys must rise
  // strictly, without duplicates.
  EXPECT_EQ(std::ranges::adjacent_find(Config.UnlockConfig, std::greater_equal(), &UnlockInfo::Key),
            Config.UnlockConfig.end());
  EXPECT_EQ(Config.GetGoldenUnlockLevel(), ConfigManager::GOLDEN_UNLOCK_LEVEL + 1);
  for (int box = 0; box < 4; ++box) {
    EXPECT_THAT(Config.GetStreakReward(box), testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(6))));
  }
}

TEST_F(Schedule, DifficultLevelsAreLargerThanTheOrdinaryOnesBesideThem) {
  for (int level = 2; level < 300; ++level) {
    if (LevelSchedule::Difficulty(level) == DifficultLevel::Normal) continue;
    for (const int neighbour : {level - 1, level + 1}) {
      if (LevelSchedule::Difficulty(neighbour) != DifficultLevel::Normal) continue;
      // The product is cut to a whole number: beside a level of 95 goods the limit is 104, so at
      // least 105 are needed.
      EXPECT_GT(Shipped(level)->LeftRoriv, Shipped(neighbour)->LeftRoriv * 11 / 10) << level;
    }
  }
}

TEST(RemoteDefaults, TheGamesValuesReplaceTheFrameworks) {
  RemoteConfigKeys::Table defaults = RemoteConfigKeys::GetDefaultValues();
  EXPECT_EQ(defaults.size(), 31);
  EXPECT_EQ(std::get<int>(defaults.at("ad_open_bg_interval")), 30);
  EXPECT_EQ(std::get<std::string>(defaults.at("ATT_Reward")), "30,10,5");
  EXPECT_THROW(RemoteConfigKeys::AddProjectDefaultValues(defaults), std::invalid_argument);
}

TEST(GameTexts, DurationsAndVersions) {
  EXPECT_EQ(GameUtils::GetFormatTimeString(7260), "2h1min");
  EXPECT_EQ(GameUtils::GetFormatTimeString(3600), "1h");
  EXPECT_EQ(GameUtils::GetFormatTimeString(59), "");
  EXPECT_EQ(GameUtils::CompareTwoVersion("1.2.3", "1.2.4"), -1);
  // The answer is 0 although 1 is below 2, so 0 does not prove that two versions are equal.
  EXPECT_EQ(GameUtils::CompareTwoVersion("1.10.x", "2.0.0.0.9"), 0);
}

}  // namespace
