/*
 * Checks how reward types pass through JSON and which conversions to a tool or an icon are
 * refused.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/RewardType.h"

namespace {

TEST(RewardTypes, AreWrittenAsTextAndReadFromTextOrNumber) {
  using nlohmann::json;
  EXPECT_EQ(json(RewardType::Coin).dump(), R"("0")");
  for (const RewardType type : RewardType::GetAllRewardTypes()) EXPECT_EQ(json(type).get<RewardType>(), type);
  EXPECT_EQ(json(101).get<RewardType>(), RewardType::InfinityHeart);
  EXPECT_EQ(json(7).get<RewardType>(), RewardType::Unknown);
  // Cut down to 32 bits, 2^32 would become 0, which is Coin, so the range has to be checked on the
  // full number.
  EXPECT_EQ(json(std::int64_t{1} << 32).get<RewardType>(), RewardType::Unknown);
  EXPECT_ANY_THROW(json("coin").get<RewardType>());
}

TEST(RewardTypes, AnUnlimitedBoosterHasAToolButNoIcon) {
  EXPECT_EQ(RewardType::InfinityClock.ToToolType(), ToolType::Clock);
  EXPECT_THROW(RewardType::InfinityClock.GetRewardIcon(), std::logic_error);
  EXPECT_THROW(RewardType::InfinityHeart.ToToolType(), std::logic_error);
}

}  // namespace
