// The team's feed and the exchange of lives.

#include <algorithm>

#include "backend/account/AccountManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "economy/lives/BaseHeartManager.h"
#include "social/clients/BaseTeamManager.h"
#include "social/clients/SocialAnswer.h"
#include "social/clients/UserDataKeys.h"

using namespace engine;
using platform::Json;
using Keys = Brisko::Scripts::UserDataKeys;

namespace {

// Stands for a read that wasn't due, so that GetTeamMessages can store and await a task in either
// case.
Task<bool> NothingRead() { co_return false; }

}  // namespace

// Without a stored time this is 0, the start of Unix time, so a new player may ask at once.
int BaseTeamManager::TeamLastRequestLifeTime() { return Managers::UserData->GetInt(Keys::TeamLastRequestLifeTime, 0); }

int BaseTeamManager::TeamLastRoundFirstHelpsTime() {
  return Managers::UserData->GetInt(Keys::TeamLastRoundFirstHelpsTime, 0);
}

int BaseTeamManager::TeamLastRoundHelpsCount() { return Managers::UserData->GetCount(Keys::TeamLastRoundHelpsCount); }

// Takes Unix seconds. The store keeps an int, and a time in milliseconds would not fit.
void BaseTeamManager::SetTeamLastRequestLifeTime(int64_t time) {
  Managers::UserData->SetInt(Keys::TeamLastRequestLifeTime, static_cast<int>(time));
}

void BaseTeamManager::SetTeamLastRoundFirstHelpsTime(int64_t time) {
  Managers::UserData->SetInt(Keys::TeamLastRoundFirstHelpsTime, static_cast<int>(time));
}

void BaseTeamManager::SetTeamLastRoundHelpsCount(int count) {
  Managers::UserData->SetInt(Keys::TeamLastRoundHelpsCount, count);
}

int64_t BaseTeamManager::RequestRemainTime() const {
  // After a request 10000 seconds ago this gives 14400 - 10000 = 4400. It goes below zero once the
  // interval has passed.
  return REQUEST_INTERVAL - TimeUtils::Elpased(TeamLastRequestLifeTime());
}

int64_t BaseTeamManager::HelpRemainTime() const {
  return HELP_OTHER_INTERVAL - TimeUtils::Elpased(TeamLastRoundFirstHelpsTime());
}

TeamResultCode BaseTeamManager::GetRequestLiftState() const {
  return RequestRemainTime() <= 0 ? TeamResultCode::Success : TeamResultCode::RequestLifeFrequently;
}

bool BaseTeamManager::CanHelpOther() const {
  return std::ranges::any_of(_myTeamLifeRequests, [this](const LifeRequestRef& request) {
    // The player's own request doesn't count, nor one already helped. The limit of helps in a
    // period plays no part here.
    return request->Operator.Id != _myTeamMemberId && !request->IsHelpedBy(_myTeamMemberId);
  });
}

void BaseTeamManager::ForgetFeed() {
  // Reads still under way compare this number when their answer comes, and drop an answer meant
  // for the earlier team.
  ++_feedNumber;
  _myTeamLogs.clear();
  _myTeamLifeRequests.clear();
  _lastGetTeamMsgTime = 0;
  // An old read that still runs would otherwise make GetTeamMessages turn away the first read for
  // the new team.
  _fetchTeamMsg = {};
}

Task<Reading<TeamMessageList>> BaseTeamManager::GetTeamMessages(bool isForce) {
  // GetTeamRequests needs a team for its path, hence the first check. A call during a read doesn't
  // wait for it but gets the messages held so far.
  if (!_myTeam || _fetchTeamMsg.IsRunning()) co_return {false, MergeTeamMessages()};
  const bool isDue = isForce || !IsWithinInterval(_lastGetTeamMsgTime, GET_MESSAGE_INTERVAL);
  _fetchTeamMsg = isDue ? ReadFeed() : NothingRead();
  const bool isFresh = co_await _fetchTeamMsg;
  if (isFresh) OnTeamMsgChanged();
  co_return {isFresh, MergeTeamMessages()};
}

Task<bool> BaseTeamManager::ReadFeed() {
  _lastGetTeamMsgTime = TimeUtils::GetUnixTimestamp();
  // Both requests are started before either is awaited, so they run side by side. One good answer
  // is enough for the feed to count as fresh, and the other half then keeps its old content.
  const Task<bool> logs = GetTeamLogs();
  const Task<bool> requests = GetTeamRequests();
  const bool hasLogs = co_await logs;
  const bool hasRequests = co_await requests;
  co_return hasLogs || hasRequests;
}

Task<bool> BaseTeamManager::GetTeamLogs() {
  const int feed = _feedNumber;
  const SocialAnswer answer = co_await SocialAnswer::Get(fmt::format("message?l={0}", MAX_LOG_COUNT));
  const auto logs = answer.Read<std::vector<TeamLogRef>>("/payload/messages");
  // Checked after the wait, because the team may have changed during it. The same holds for the
  // requests below.
  if (!logs || feed != _feedNumber) co_return false;
  _myTeamLogs = *logs;
  co_return true;
}

Task<bool> BaseTeamManager::GetTeamRequests() {
  const int feed = _feedNumber;
  // The server may answer this read before it sees the claim, and would then list the same lives again.
  const bool isSentDuringClaim = _claim.IsRunning();
  const SocialAnswer answer = co_await SocialAnswer::Get(fmt::format("team/{0}/requests", _myTeam->Id));
  const auto requests = answer.Read<std::vector<LifeRequestRef>>("/payload/requests");
  const auto bank = answer.Read<MemberList>("/payload/selfBank");
  if (!requests || !bank || feed != _feedNumber) co_return false;
  _myTeamLifeRequests = *requests;
  // Not awaited, so the feed can be shown while the claim runs. Keeping the task in _claim is what
  // lets the next read see that it is under way.
  if (!bank->empty() && !isSentDuringClaim) _claim = ConsumeRequestLife(*bank);
  co_return true;
}

Task<> BaseTeamManager::ConsumeRequestLife(MemberList consumables) {
  const Json body = {{"length", consumables.size()}};
  const SocialAnswer answer = co_await SocialAnswer::Post("request/helpList/consume", body);
  // The lives are added only once the server has taken them off its list. After a failed claim
  // none are added, so a later read that lists them can claim them again.
  if (!answer.IsOk()) co_return;
  // One life for each entry: three entries send a length of 3 and add three lives, even if two
  // came from the same giver.
  for (const TeamMemberRef& giver : consumables) Managers::Heart->AddFreeHeart(FreeHeartType::Team, giver->Name, 1);
}

TeamMessageList BaseTeamManager::MergeTeamMessages() const {
  TeamMessageList messages(_myTeamLogs.begin(), _myTeamLogs.end());
  messages.insert(messages.end(), _myTeamLifeRequests.begin(), _myTeamLifeRequests.end());
  // Stable, so at equal times a log line stays ahead of a request, and each list keeps its own
  // order.
  std::ranges::stable_sort(messages, {}, &TeamMessage::CreateAt);
  return messages;
}

void BaseTeamManager::AddLog(LogCode code, std::string name) {
  // A local line, which shows the action without a new read. The next good read of the logs
  // replaces the whole list, this line included.
  const TeamLogRef& log = _myTeamLogs.emplace_back(std::make_shared<TeamLog>());
  log->CreateAt = TimeUtils::GetUnixUnixTimeMilliseconds();
  log->Code = code;
  log->Name = std::move(name);
}

Task<TeamResultCode> BaseTeamManager::RequestLife() {
  if (!CanRequestLife()) co_return GetRequestLiftState();
  // A list that arrived afterwards would replace the one with the player's request in it.
  if (_fetchTeamMsg.IsRunning()) co_await _fetchTeamMsg;
  const SocialAnswer answer = co_await SocialAnswer::Post("request");
  const TeamResultCode code{answer.Code()};
  if (code != TeamResultCode::Success) co_return code;
  // Stamped only on success, so a refused or failed request doesn't cost the player the waiting
  // time.
  SetTeamLastRequestLifeTime(TimeUtils::GetUnixTimestamp());
  // The team may have been lost while the request was under way, and then there is no feed to add
  // to.
  if (_myTeam) AddRequest(CreateMyRequest());
  LogAnalyticsEvent("team_askHeart");
  co_return code;
}

LifeRequestRef BaseTeamManager::CreateMyRequest() const {
  auto request = std::make_shared<TeamLifeRequest>();
  request->CreateAt = TimeUtils::GetUnixUnixTimeMilliseconds();
  request->Operator = {_myTeamMemberId, Managers::Account->GetName(), Managers::Account->GetAvatar()};
  request->NeedCount = LIVES_EACH_REQUEST;
  return request;
}

void BaseTeamManager::AddRequest(LifeRequestRef request) {
  // A member has at most one request in the list. The new one goes to the end, which fits its time
  // of creation.
  std::erase_if(_myTeamLifeRequests, [&](const auto& held) { return held->Operator.Id == request->Operator.Id; });
  _myTeamLifeRequests.push_back(std::move(request));
}

Task<TeamResultCode> BaseTeamManager::HelpRequest(LifeRequestRef lifeRequest) {
  const auto isInPeriod = [] { return TimeUtils::Elpased(TeamLastRoundFirstHelpsTime()) < HELP_OTHER_INTERVAL; };
  // The period runs from its first help. With that at second 1000 and ten helps given, second 4599
  // is refused, while at 4600 a new period may begin.
  if (isInPeriod() && TeamLastRoundHelpsCount() >= MAX_HELPS_EACH_ROUND) co_return TeamResultCode::HelpLifeFrequently;
  const Json body = {{"memberId", lifeRequest->Operator.Id}};
  const SocialAnswer answer = co_await SocialAnswer::Post("request/help", body);
  if (!answer.IsOk()) co_return TeamResultCode{answer.Status()};

  RecordHelp(lifeRequest);
  // Asked again because the period may have ended during the request, and kept in a variable
  // because storing a new start time would change the answer before the count is set.
  const bool continuesPeriod = isInPeriod();
  if (!continuesPeriod) SetTeamLastRoundFirstHelpsTime(TimeUtils::GetUnixTimestamp());
  SetTeamLastRoundHelpsCount(continuesPeriod ? TeamLastRoundHelpsCount() + 1 : 1);
  OnTeamMsgChanged();
  LogAnalyticsEvent("team_helpHeart");
  co_return TeamResultCode::Success;
}

void BaseTeamManager::RecordHelp(const LifeRequestRef& helped) {
  // The caller's record is marked even if the list no longer holds it, so a screen that still
  // shows it sees the help.
  helped->HelpedBy.push_back(_myTeamMemberId);
  // A read of the feed may have put another record in its place meanwhile.
  const auto held = std::ranges::find(_myTeamLifeRequests, helped->Operator.Id,
                                      [](const LifeRequestRef& request) { return request->Operator.Id; });
  if (held == _myTeamLifeRequests.end()) return;
  TeamLifeRequest& request = **held;
  // The held record is often the one marked above, and a second entry would count the player
  // twice.
  if (!request.IsHelpedBy(_myTeamMemberId)) request.HelpedBy.push_back(_myTeamMemberId);
  // With a need of 5, the fifth helper completes the request and it leaves the list. This comes
  // last, as the erase may free the record.
  if (std::ssize(request.HelpedBy) >= request.NeedCount) _myTeamLifeRequests.erase(held);
}
