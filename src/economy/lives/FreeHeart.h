#pragma once

#include <optional>
#include <string>

/// Where a banked life came from. The numbers are stored.
enum class FreeHeartType { Free = 0, StarChest = 1, SpecialCol = 2, LevelChest = 3, Team = 4 };

/// One life in the heart bank.
struct FreeHeart {
  FreeHeartType Type = FreeHeartType::Free;
  /// The team member who sent it.
  std::optional<std::string> SourceName;

  bool operator==(const FreeHeart&) const = default;
};
