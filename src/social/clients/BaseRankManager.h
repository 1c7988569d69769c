#pragma once

#include <limits>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "social/clients/RankData.h"
#include "social/clients/Reading.h"

/// The client of the leaderboards. A game switches them on by deriving from it and registering it as `Managers::Rank`,
/// beside a team manager.
class BaseRankManager : public engine::Component, public IGameManager {
 public:
  static constexpr int MAX_USER_RANKING_COUNT = 200;
  static constexpr int MAX_TEAM_RANKING_COUNT = 200;
  // Seconds for which a read is reused.
  static constexpr int GET_USER_RANKING_INTERVAL = 60;
  static constexpr int GET_TEAM_RANKING_INTERVAL = 60;
  /// The server has named no rank.
  static constexpr int NO_RANK = -1;
  /// The rank of the row that stands in for the player's while the server has sent none.
  static constexpr int LAST_RANK = std::numeric_limits<int>::max();

  ManagerStatus status() const final { return _status; }
  void Startup() final;
  virtual int GetCurrMyScore() const = 0;

  /// Never null.
  engine::Task<UserRankRef> GetMyRanking();
  engine::Task<Reading<UserRankList>> GetUsersRanking();
  /// Joins a read that is under way.
  engine::Task<Reading<TeamRankList>> GetTeamsRanking(bool isForce);
  const engine::Task<Reading<TeamRankList>>& GetTeamRankingCS() const { return _getTeamRanking; }
  engine::Task<int> GetMyTeamRank();
  engine::Task<bool> UploadLevel(int level);

 private:
  engine::Task<Reading<TeamRankList>> ReadTeamsRanking();
  void ForgetMyTeam();
  void ForgetAccount();

  UserRankRef _myRankData;
  UserRankList _userRankingList;
  TeamRankList _teamRankingList;
  int _myTeamRank = NO_RANK;
  int64_t _lastGetMyRankingTime = 0;
  int64_t _lastGetUserRankingTime = 0;
  int64_t _lastGetTeamRankingTime = 0;
  engine::Task<Reading<TeamRankList>> _getTeamRanking;
  /// Counts the player's changes of team, to tell an answer for an earlier one.
  int _teamNumber = 0;
};
