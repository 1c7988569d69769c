/*
 * Reads the leaderboards from the server and keeps the last good answer of each, so that a screen
 * still has rows when it opens again soon or when a request fails. Each reader stamps its time
 * before it awaits, so while rows are held a failed read also delays the next one. A change of
 * account empties everything. A change of team drops only the player's team rank and makes the
 * next team read go to the server.
 */
#include "social/clients/BaseRankManager.h"

#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "social/clients/BaseTeamManager.h"
#include "social/clients/SocialAnswer.h"

using namespace engine;

void BaseRankManager::Startup() {
  _status = ManagerStatus::Started;
  Managers::Account->OnAccountReplaced.Add(this, &BaseRankManager::ForgetAccount);
  // A game may have no teams. The team manager must be registered before this runs, or a change of
  // team goes unnoticed here.
  if (Managers::Team) Managers::Team->OnMyTeamReplaced.Add(this, &BaseRankManager::ForgetMyTeam);
}

void BaseRankManager::ForgetMyTeam() {
  ++_teamNumber;
  _myTeamRank = NO_RANK;
  _lastGetTeamRankingTime = 0;
  _getTeamRanking = {};
}

void BaseRankManager::ForgetAccount() {
  ForgetMyTeam();
  _myRankData = nullptr;
  _userRankingList.clear();
  _teamRankingList.clear();
  _lastGetMyRankingTime = _lastGetUserRankingTime = 0;
}

Task<UserRankRef> BaseRankManager::GetMyRanking() {
  if (_myRankData && IsWithinInterval(_lastGetMyRankingTime, GET_USER_RANKING_INTERVAL)) co_return _myRankData;
  _lastGetMyRankingTime = TimeUtils::GetUnixTimestamp();
  const SocialAnswer answer = co_await SocialAnswer::Get("user/ranking");
  if (const auto row = answer.Read<UserRankRef>("/rank")) _myRankData = *row;
  // Without any row from the server the player's own data make one, which is reused until the
  // interval ends. After a failed read an earlier row stays.
  if (!_myRankData) {
    const AccountManager& account = *Managers::Account;
    _myRankData = std::make_shared<UserRankData>(
        UserRankData{"", account.GetName(), account.GetAvatar(), GetCurrMyScore(), LAST_RANK});
  }
  co_return _myRankData;
}

Task<Reading<UserRankList>> BaseRankManager::GetUsersRanking() {
  if (!_userRankingList.empty() && IsWithinInterval(_lastGetUserRankingTime, GET_USER_RANKING_INTERVAL)) {
    co_return {false, _userRankingList};
  }
  _lastGetUserRankingTime = TimeUtils::GetUnixTimestamp();
  const std::string path = fmt::format("user/ranking/top/{0}?score={1}", MAX_USER_RANKING_COUNT, GetCurrMyScore());
  const SocialAnswer answer = co_await SocialAnswer::Get(path);
  const auto top = answer.Read<UserRankList>("/top");
  const auto myRank = answer.Read<int>("/rank", NO_RANK);
  if (!top || !myRank) co_return {false, _userRankingList};
  _userRankingList = *top;
  // The row is shared, so whoever got it from GetMyRanking sees the new rank too.
  if (_myRankData) _myRankData->Rank = *myRank;
  co_return {true, _userRankingList};
}

Task<Reading<TeamRankList>> BaseRankManager::GetTeamsRanking(bool isForce) {
  if (!isForce && !_teamRankingList.empty() && IsWithinInterval(_lastGetTeamRankingTime, GET_TEAM_RANKING_INTERVAL)) {
    co_return {false, _teamRankingList};
  }
  if (!_getTeamRanking.IsRunning()) _getTeamRanking = ReadTeamsRanking();
  co_return co_await _getTeamRanking;
}

Task<Reading<TeamRankList>> BaseRankManager::ReadTeamsRanking() {
  const int team = _teamNumber;
  _lastGetTeamRankingTime = TimeUtils::GetUnixTimestamp();
  const SocialAnswer answer = co_await SocialAnswer::Get(fmt::format("team/rankings?n={0}", MAX_TEAM_RANKING_COUNT));
  // The team changed during the request, so the rank in this answer is the old team's. The caller
  // gets the result of a newer read instead.
  if (team != _teamNumber) co_return co_await GetTeamsRanking(false);
  const auto rankings = answer.Read<TeamRankList>("/payload/rankings");
  const auto myRank = answer.Read<int>("/payload/self", NO_RANK);
  if (!rankings || !myRank) co_return {false, _teamRankingList};
  _teamRankingList = *rankings;
  _myTeamRank = *myRank;
  co_return {true, _teamRankingList};
}

Task<int> BaseRankManager::GetMyTeamRank() {
  if (_myTeamRank == NO_RANK) co_await GetTeamsRanking(false);
  co_return _myTeamRank;
}

Task<bool> BaseRankManager::UploadLevel(int level) {
  const platform::Json body = {{"lv", level}};
  const SocialAnswer answer = co_await SocialAnswer::Post("user/ranking/lv", body);
  // The held list predates the new level, so the next GetUsersRanking must ask the server again.
  _lastGetUserRankingTime = 0;
  co_return answer.IsOk();
}
