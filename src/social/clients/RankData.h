#pragma once

#include "social/clients/TeamInfo.h"

/// One row of the players' board. The best has `Rank` 1.
struct UserRankData {
  std::string Id;
  std::string Name;
  std::string Avatar;
  int Score = 0;
  int Rank = 0;
};

/// One row of the teams' board.
struct TeamRankData : TeamInfo {
  int Rank = 0;
};

using UserRankRef = std::shared_ptr<UserRankData>;
using TeamRankRef = std::shared_ptr<TeamRankData>;
using UserRankList = std::vector<UserRankRef>;
using TeamRankList = std::vector<TeamRankRef>;

void from_json(const nlohmann::json& json, UserRankRef& row);
void from_json(const nlohmann::json& json, TeamRankRef& row);
