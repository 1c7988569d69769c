#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/ToolType.h"

/// A kind of reward. The eleven constants are the only kinds there are; pass and compare them by value.
class RewardType {
 public:
  static const RewardType ToolHint, ToolMoreTime, ToolRefresh, Rocket, Clock;
  /// The count of these kinds is seconds of unlimited use.
  static const RewardType InfinityHeart, InfinityRocket, InfinityClock;
  static const RewardType Unknown, Coin, Heart;

  /// `Unknown`.
  constexpr RewardType() = default;

  /// The kind with that value, or `Unknown`.
  static RewardType FromInt(int value);
  /// Every kind but `Unknown`.
  static std::vector<RewardType> GetAllRewardTypes();

  constexpr int Value() const { return _value; }
  bool IsInfinity() const { return _value >= InfinityHeart._value; }
  bool IsHeart() const { return *this == Heart || *this == InfinityHeart; }
  /// The key of its sprite. Throws for `Unknown` and the unlimited boosters, which have none.
  std::string GetRewardIcon() const;
  /// Throws for coins, lives and `Unknown`.
  ToolType ToToolType() const;

  bool operator==(const RewardType&) const = default;

 private:
  constexpr explicit RewardType(int value) : _value(value) {}

  int _value = -1;
};

inline constexpr RewardType RewardType::ToolHint{11};
inline constexpr RewardType RewardType::ToolMoreTime{12};
inline constexpr RewardType RewardType::ToolRefresh{13};
inline constexpr RewardType RewardType::Rocket{14};
inline constexpr RewardType RewardType::Clock{15};
inline constexpr RewardType RewardType::InfinityHeart{101};
inline constexpr RewardType RewardType::InfinityRocket{102};
inline constexpr RewardType RewardType::InfinityClock{103};
inline constexpr RewardType RewardType::Unknown{-1};
inline constexpr RewardType RewardType::Coin{0};
inline constexpr RewardType RewardType::Heart{1};

/// The JSON form of a kind: its value as a decimal string. A number is read too.
struct RewardTypeConverter {
  static nlohmann::json WriteJson(RewardType type);
  /// Throws for what is not an integer; an integer that names no kind gives `Unknown`.
  static RewardType ReadJson(const nlohmann::json& json);
};

// The JSON library finds these by name.
void to_json(nlohmann::json& json, const RewardType& type);
void from_json(const nlohmann::json& json, RewardType& type);
