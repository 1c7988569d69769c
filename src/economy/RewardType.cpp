/*
 * Maps reward kinds to and from integers and JSON, and on to sprite keys and board tools.
 * `FromInt` searches `KINDS` and `GetAllRewardTypes` copies it, so a kind missing there reads back
 * as `Unknown`. JSON input goes through `ReadInteger`, a range check and then `FromInt`. The two
 * switches list their kinds by hand and throw for the rest.
 */
#include "economy/RewardType.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/assets/ResourceUtils.h"

namespace {

// `GetAllRewardTypes` returns the kinds in this order.
constexpr std::array KINDS{RewardType::ToolHint,       RewardType::ToolMoreTime,  RewardType::ToolRefresh,
                           RewardType::Rocket,         RewardType::Clock,         RewardType::InfinityHeart,
                           RewardType::InfinityRocket, RewardType::InfinityClock, RewardType::Coin,
                           RewardType::Heart};
// With two kinds of equal value, `FromInt` could only ever find the earlier one, so the build
// stops instead.
static_assert(std::ranges::all_of(KINDS, [](RewardType kind) { return std::ranges::count(KINDS, kind) == 1; }),
              "Duplicated reward type value");

std::int64_t ReadInteger(const nlohmann::json& json) {
  if (json.is_number_integer()) return json.get<std::int64_t>();
  // Throws for JSON that is neither an integer nor a string, such as 1.5 or null.
  const auto text = json.get<std::string>();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` stops at the first character that doesn't fit, so the end is checked as well:
  // "11x" parses as 11 but is refused. Empty text and values beyond 64 bits set `error`.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("Not a reward type: " + text);
  return value;
}

}  // namespace

RewardType RewardType::FromInt(int value) {
  const auto* found = std::ranges::find(KINDS, value, &RewardType::Value);
  return found == KINDS.end() ? Unknown : *found;
}

std::vector<RewardType> RewardType::GetAllRewardTypes() { return {KINDS.begin(), KINDS.end()}; }

std::string RewardType::GetRewardIcon() const {
  switch (_value) {
    case Coin.Value(): return ResourceUtils::REWARD_COIN_IMG;
    case Heart.Value(): return ResourceUtils::REWARD_HEART_IMG;
    case ToolHint.Value(): return ResourceUtils::REWARD_HINE_IMG;
    case ToolMoreTime.Value(): return ResourceUtils::REWARD_MORETIME_IMG;
    case ToolRefresh.Value(): return ResourceUtils::REWARD_REFRESH_IMG;
    case Rocket.Value(): return ResourceUtils::REWARD_ROCKET_IMG;
    case Clock.Value(): return ResourceUtils::REWARD_CLOCK_IMG;
    case InfinityHeart.Value(): return ResourceUtils::REWARD_UNLIMITED_HEART_IMG;
    default: throw std::logic_error(fmt::format("Missing img for {0}", "RewardType"));
  }
}

ToolType RewardType::ToToolType() const {
  switch (_value) {
    case ToolHint.Value(): return ToolType::Hint;
    case ToolMoreTime.Value(): return ToolType::MoreTime;
    case ToolRefresh.Value(): return ToolType::Refresh;
    // An unlimited kind shares the tool of its counted one; `IsInfinity` still has to tell seconds
    // from pieces.
    case Rocket.Value():
    case InfinityRocket.Value(): return ToolType::Rocket;
    case Clock.Value():
    case InfinityClock.Value(): return ToolType::Clock;
    default: throw std::logic_error(fmt::format("Missing type for {0}", "RewardType"));
  }
}

nlohmann::json RewardTypeConverter::WriteJson(RewardType type) { return std::to_string(type.Value()); }

RewardType RewardTypeConverter::ReadJson(const nlohmann::json& json) {
  const std::int64_t value = ReadInteger(json);
  // The range is checked before the cast, which would otherwise turn 4294967307 (2^32 + 11) into
  // 11, `ToolHint`.
  return std::in_range<int>(value) ? RewardType::FromInt(static_cast<int>(value)) : RewardType::Unknown;
}

void to_json(nlohmann::json& json, const RewardType& type) { json = RewardTypeConverter::WriteJson(type); }

void from_json(const nlohmann::json& json, RewardType& type) { type = RewardTypeConverter::ReadJson(json); }
