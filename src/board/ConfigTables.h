#pragma once

#include <string>
#include <vector>

/// One kind of good.
struct GoodTag {
  int Key = 0;
  /// The cover that hides it, shared by the kinds of one silhouette. Empty when it cannot be secret.
  std::string SecretRes;
  /// Its golden look. Empty when it cannot be golden.
  std::string GoldenRes;
  /// The pool it is drawn from, 1 to 3. Style 4 counts as 1, and style 3 is rare and late.
  int Style = 0;
  /// Its size class: 0 short, 1 medium, 2 tall.
  int Height = 0;
  /// The height of its picture, in hundredths of a world unit.
  int RealHeight = 0;
  int Theme = 0;
};

enum class UnlockType { Roriv = 0, Golden_Tip = 1, Secret_Tip = 2 };

/// What the player gets on reaching a level.
struct UnlockInfo {
  /// The level's index.
  int Key = 0;
  ::UnlockType UnlockType = ::UnlockType::Roriv;
  /// The kinds that are presented, and dealt early in the next levels.
  std::vector<int> ShowItems;
  /// The kinds that join silently.
  std::vector<int> HideItems;
};

/// How many of a level's kinds are secret.
struct SecretPercent {
  /// Rows 0 and 1: a level number. Later rows: the last digit of one.
  int Key = 0;
  float typePercent = 0;
  /// An index into `ConfigManager::SECRET_GOOD_RANGE`.
  int showRange = 0;
};

/// One line of a named bundle of rewards.
struct RewardInfo {
  std::string Key;
  std::string RewardType;
  int Count = 0;
};

/// Extra seconds and goods for one level, switched on remotely.
struct PuzzleAdjustInfo {
  /// The level's number.
  int Key = 0;
  int Time = 0;
  int Count = 0;
};
