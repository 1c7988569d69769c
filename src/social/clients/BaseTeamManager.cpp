// Membership and the lists of teams. The feed and the exchange of lives are in BaseTeamManagerFeed.cpp.

#include "social/clients/BaseTeamManager.h"

#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "engine/tasks/Waits.h"
#include "platform/HttpRequest.h"
#include "social/clients/SocialAnswer.h"

using namespace engine;
using platform::Json;

void BaseTeamManager::Startup() {
  _status = ManagerStatus::Started;
  Managers::Account->OnAccountReplaced.Add(this, &BaseTeamManager::OnAccountReplaced);
  // Not awaited here. Others find this first fetch through _fetchTeam.
  FetchTeamInfo();
}

void BaseTeamManager::OnAccountReplaced() {
  _teamList.clear();
  _lastGetTeamListTime = 0;
  _myTeamMemberId.clear();
  if (Managers::Account->IsRegistered()) {
    // Empties the team at once, then reads the new account's team and raises OnMyTeamChanged.
    ChangeTeam(nullptr, TeamMemberRole::Visitor);
  } else {
    // There is no token to fetch with yet. The registration that follows is another change of account.
    SetMyTeam(nullptr, TeamMemberRole::Visitor);
    // Having no team is only assumed here, so FetchTeamCS must not report it as a fact from the
    // server.
    _hasFetchFailed = true;
  }
}

// Loops because a change of team can put a newer fetch into _fetchTeam during the wait. The result
// is that of the last one, and false means that the team held now may be out of date.
Task<bool> BaseTeamManager::FetchTeamCS() {
  co_await Until([this] { return IsStarted(); });
  while (_fetchTeam.IsRunning()) co_await _fetchTeam;
  co_return !_hasFetchFailed;
}

Task<bool> BaseTeamManager::FetchTeamInfo() { return _fetchTeam.IsRunning() ? _fetchTeam : RefetchTeamInfo(); }

// The new number makes the answer of any earlier fetch obsolete. With fetch 1 under way, a join
// starts fetch 2, and the answer to 1 is then ignored.
Task<bool> BaseTeamManager::RefetchTeamInfo() { return _fetchTeam = ReadTeamInfo(++_latestFetch); }

Task<bool> BaseTeamManager::ReadTeamInfo(int fetchNumber) {
  const SocialAnswer answer = co_await SocialAnswer::Get("member/team");
  // A newer fetch has taken over. Awaiting it gives the callers of this one the newer result, and
  // keeps the old answer from undoing a change of team.
  if (fetchNumber != _latestFetch) co_return co_await _fetchTeam;
  _hasFetchFailed = !TryParseTeamInfo(answer);
  co_return !_hasFetchFailed;
}

bool BaseTeamManager::TryParseTeamInfo(const SocialAnswer& answer) {
  const auto team = answer.Read<TeamRef>("/payload/team");
  const auto member = answer.Read<TeamMember>("/payload/member");
  // A null team inside a readable payload means that the player has none. A missing payload or an
  // unreadable record is a failure instead, and leaves the held team as it was.
  if (!answer.Has("/payload") || !team || !member) return false;
  _myTeamMemberId = member->Id;
  if (*team && IsMyTeam(**team)) {
    // The same team is updated in place, so screens that hold the pointer see the new values, and
    // neither the feed is dropped nor OnMyTeamReplaced raised.
    _myTeam->Update(**team);
    _myTeamRole = member->Role;
  } else {
    SetMyTeam(*team, member->Role);
  }
  return true;
}

void BaseTeamManager::SetMyTeam(TeamRef team, TeamMemberRole role) {
  // Must be worked out before the move below overwrites the held team. Going from no team to no
  // team counts as the same.
  const bool isSameTeam = team ? IsMyTeam(*team) : !_myTeam;
  _myTeam = std::move(team);
  _myTeamRole = role;
  if (isSameTeam) return;
  // Comes before the event, so listeners find the new team with an empty feed and never the old
  // team's messages.
  ForgetFeed();
  OnMyTeamReplaced();
}

/// The server has the last word, so the change is announced only after the team was read again.
Task<> BaseTeamManager::ChangeTeam(TeamRef team, TeamMemberRole role) {
  SetMyTeam(std::move(team), role);
  // The result is not looked at. If the read fails, the team set above stays and the change is
  // still announced.
  co_await RefetchTeamInfo();
  OnMyTeamChanged();
}

Task<TeamResultCode> BaseTeamManager::CreateTeam(std::string name, std::string logo, int requiredLv) {
  const Json body = {{"name", name}, {"logo", logo}, {"requiredLv", requiredLv}, {"userLv", GetUserLevel()}};
  const SocialAnswer answer = co_await SocialAnswer::Post("team/create", body);
  const TeamResultCode code{answer.Code()};
  if (code != TeamResultCode::Success) co_return code;
  const auto team = answer.Read<TeamRef>("/payload/team");
  // The server made the team but its record can't be read, so nothing changes locally until a
  // later fetch brings it.
  if (!team) co_return TeamResultCode::NoAnswer;
  co_await ChangeTeam(*team, TeamMemberRole::Leader);
  LogAnalyticsEvent("team_create");
  co_return code;
}

Task<TeamResultCode> BaseTeamManager::JoinTeam(TeamRef team) {
  const Json body = {{"teamId", team->Id}, {"userLv", GetUserLevel()}};
  const SocialAnswer answer = co_await SocialAnswer::Post("team/join", body);
  const TeamResultCode code{answer.Code()};
  if (code != TeamResultCode::Success) co_return code;
  // A member list read before the join lacks the player. Without this reset, one read 10 seconds
  // ago would be reused for 50 more.
  team->LastGetMembersTime = 0;
  co_await ChangeTeam(team, TeamMemberRole::Member);
  LogAnalyticsEvent("team_join");
  co_return code;
}

Task<TeamResultCode> BaseTeamManager::LeaveTeam() {
  const SocialAnswer answer = co_await SocialAnswer::Post("team/leave");
  if (answer.IsOk()) {
    // Has to come before ChangeTeam, which clears the team that the event describes.
    LogAnalyticsEvent("team_leave");
    co_await ChangeTeam(nullptr, TeamMemberRole::Visitor);
  }
  co_return TeamResultCode{answer.Code()};
}

Task<bool> BaseTeamManager::UpdateTeam(TeamRef team, int requiredLv) {
  const Json body = {{"requiredLv", requiredLv}};
  const SocialAnswer answer = co_await SocialAnswer::Put(fmt::format("team/{0}", team->Id), body);
  const auto updated = answer.Read<TeamRef>("/payload/team");
  if (TeamResultCode{answer.Code()} != TeamResultCode::Success || !updated) co_return false;
  // Only the player's own team is held here. For another team the call still succeeds, but no
  // local record changes.
  if (*updated && IsMyTeam(**updated)) {
    _myTeam->Update(**updated);
    OnMyTeamChanged();
  }
  co_return true;
}

Task<bool> BaseTeamManager::KickOutMember(TeamRef team, TeamMemberRef member) {
  const Json body = {{"memberId", member->Id}};
  const SocialAnswer answer = co_await SocialAnswer::Post("member/kickOut", body);
  if (TeamResultCode{answer.Code()} != TeamResultCode::Success) co_return false;
  // Compares pointers, not ids. If a read replaced the list during the request, nothing is erased,
  // and the count stays as that read set it, in step with the list.
  if (std::erase(team->Members, member) > 0) {
    --team->MemberCount;
    AddLog(LogCode::KickOut, member->Name);
  }
  OnTeamMemberChanged();
  co_return true;
}

Task<Reading<TeamList>> BaseTeamManager::GetTeamList(bool isForce) {
  // Unlike the member list, an empty list is reused too, so a level without recommended teams
  // doesn't cause a request at each call.
  if (!isForce && IsWithinInterval(_lastGetTeamListTime, GET_TEAM_LIST_INTERVAL)) co_return {false, _teamList};
  _lastGetTeamListTime = TimeUtils::GetUnixTimestamp();
  const SocialAnswer answer = co_await SocialAnswer::Get(fmt::format("team/search?lv={0}", GetUserLevel()));
  const auto teams = answer.Read<TeamList>("/payload/teams");
  if (teams) _teamList = *teams;
  co_return {teams.has_value(), _teamList};
}

Task<BaseTeamManager::SearchResult> BaseTeamManager::SearchTeams(std::string name) {
  if (name.empty()) co_return {TeamResultCode::IllegalTeamName, {}};
  const std::string path = fmt::format("team/search?lv={0}&name={1}", GetUserLevel(), platform::EscapeUrl(name));
  const SocialAnswer answer = co_await SocialAnswer::Get(path);
  const auto teams = answer.Read<TeamList>("/payload/teams");
  if (teams) co_return {TeamResultCode::Success, *teams};
  // An answer that arrived but can't be read becomes NoAnswer. A failed request passes on its HTTP
  // status, so 500 comes out as the code 500.
  co_return {answer.IsOk() ? TeamResultCode::NoAnswer : TeamResultCode{answer.Status()}, {}};
}

Task<Reading<MemberList>> BaseTeamManager::GetTeamMembers(TeamRef team, bool isForce) {
  if (!team) co_return {};
  if (!isForce && !team->Members.empty() && IsWithinInterval(team->LastGetMembersTime, GET_TEAM_MEMBER_LIST_INTERVAL)) {
    co_return {false, team->Members};
  }
  team->LastGetMembersTime = TimeUtils::GetUnixTimestamp();
  const SocialAnswer answer = co_await SocialAnswer::Get(fmt::format("team/{0}/members", team->Id));
  const auto members = answer.Read<MemberList>("/payload/members");
  if (members) {
    team->Members = *members;
    // The count is taken from the list, which corrects a number that came with an older team
    // record.
    team->MemberCount = static_cast<int>(members->size());
  }
  co_return {members.has_value(), team->Members};
}

void BaseTeamManager::LogAnalyticsEvent(const std::string& name) const {
  // The event needs the team's data, so a create or a join is logged only after ChangeTeam has set
  // the team.
  if (!_myTeam) return;
  Managers::Analytics->LogEvent(name, {{"id", _myTeam->Id}, {"name", _myTeam->Name}, {"reqLv", _myTeam->RequiredLv}});
}
