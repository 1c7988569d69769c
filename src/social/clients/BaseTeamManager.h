#pragma once

#include <string>
#include <vector>

#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "social/clients/Reading.h"
#include "social/clients/TeamMessage.h"

class SocialAnswer;

/// What an operation answers. Any other value is the server's own code, or the HTTP status of a failed request.
enum class TeamResultCode {
  NoAnswer = 0,
  Success = 200,
  TeamFull = 40003002,
  LevelTooLow = 40003003,
  IllegalTeamName = 40003004,
  LeaveTeamNotInTeam = 40004001,
  AlreadyInTeam = 40004003,
  RequestLifeFrequently = 40005001,
  RequestLifeBankFull = 40005101,
  HelpLifeFrequently = 40005102,
};

/// A request's row as it was when the player pressed its help button. The row itself may be gone before the answer.
struct HelpedRow {
  LifeRequestRef LifeRequest;
  /// In the world.
  engine::Vec3 HelpButtonPos{0};
};

/// The client of the team service: the player's team, the other teams, and the exchange of lives.
///
/// A game switches teams on by deriving from it, giving it logos, registering it as `Managers::Team` and starting it
/// once the account has started.
class BaseTeamManager : public engine::Component, public IGameManager {
 public:
  // Seconds for which a read is reused.
  static constexpr int GET_TEAM_LIST_INTERVAL = 60;
  static constexpr int GET_TEAM_MEMBER_LIST_INTERVAL = 60;
  static constexpr int GET_MESSAGE_INTERVAL = 30;
  /// Seconds between two requests for lives.
  static constexpr int REQUEST_INTERVAL = 14400;
  /// The seconds of one help period, and the helps that it admits.
  static constexpr int HELP_OTHER_INTERVAL = 3600;
  static constexpr int MAX_HELPS_EACH_ROUND = 10;
  static constexpr int MAX_LOG_COUNT = 50;
  static constexpr int LIVES_EACH_REQUEST = 5;

  struct SearchResult {
    TeamResultCode Code;
    TeamList Teams;
  };

  /// After a create, a join, a leave, an edit or a change of account; not after a plain fetch.
  engine::Event<> OnMyTeamChanged;
  /// At the moment when the player's team becomes another or none, for whoever holds data of the old one.
  engine::Event<> OnMyTeamReplaced;
  /// After a kick-out.
  engine::Event<> OnTeamMemberChanged;
  engine::Event<> OnTeamMsgChanged;

  ManagerStatus status() const final { return _status; }
  void Startup() final;

  // What the game supplies.
  virtual void GoToTeamPage() = 0;
  /// The sprite of the locked page and of the prompt to join.
  virtual std::string GetHeadImage() const = 0;
  virtual int GetUnlockLevel() const = 0;
  virtual int GetUserLevel() const = 0;
  virtual void SendHelpRewards(const HelpedRow& cell) = 0;
  /// Called when a player tries to join while teams are still locked.
  virtual void ShowTeamPage() = 0;

  virtual bool IsUnlocked() const { return GetUserLevel() >= GetUnlockLevel(); }
  const std::vector<std::string>& GetBuiltinLogoUrls() const { return _builtinLogoUrls; }
  /// At least one. The first is the default logo.
  void SetBuiltinLogoUrls(std::vector<std::string> urls) { _builtinLogoUrls = std::move(urls); }

  // The player's team

  /// Null without a team.
  const TeamRef& GetMyTeam() const { return _myTeam; }
  bool IsMyTeam(const TeamInfo& team) const { return _myTeam && _myTeam->Id == team.Id; }
  const std::string& GetMyTeamMemberId() const { return _myTeamMemberId; }
  TeamMemberRole GetMyTeamRole() const { return _myTeamRole; }
  /// The latest fetch. Before `Startup` it waits for the first.
  engine::Task<bool> FetchTeamCS();
  bool HasFetchFailed() const { return _hasFetchFailed && !_fetchTeam.IsRunning(); }
  /// Joins a fetch that is under way.
  engine::Task<bool> FetchTeamInfo();
  engine::Task<TeamResultCode> CreateTeam(std::string name, std::string logo, int requiredLv);
  engine::Task<TeamResultCode> JoinTeam(TeamRef team);
  engine::Task<TeamResultCode> LeaveTeam();
  engine::Task<bool> UpdateTeam(TeamRef team, int requiredLv);
  engine::Task<bool> KickOutMember(TeamRef team, TeamMemberRef member);

  // Any team

  /// The teams recommended for the player's level.
  engine::Task<Reading<TeamList>> GetTeamList(bool isForce);
  engine::Task<SearchResult> SearchTeams(std::string name);
  /// Also leaves them in the team's `Members`.
  engine::Task<Reading<MemberList>> GetTeamMembers(TeamRef team, bool isForce);

  // The feed and the exchange of lives

  /// Log lines and requests, the oldest first. Reading them also claims the lives that wait for the player.
  engine::Task<Reading<TeamMessageList>> GetTeamMessages(bool isForce);
  /// The latest read of the feed, if there was one.
  const engine::Task<bool>& FetchTeamMsgCS() const { return _fetchTeamMsg; }
  const std::vector<LifeRequestRef>& GetTeamLifeRequests() const { return _myTeamLifeRequests; }
  /// Seconds until the player may ask again; 0 or less is now.
  virtual int64_t RequestRemainTime() const;
  /// Seconds until the help period ends.
  virtual int64_t HelpRemainTime() const;
  virtual TeamResultCode GetRequestLiftState() const;
  bool CanRequestLife() const { return GetRequestLiftState() == TeamResultCode::Success; }
  /// Whether a team mate's request still waits for the player's help.
  virtual bool CanHelpOther() const;
  engine::Task<TeamResultCode> RequestLife();
  engine::Task<TeamResultCode> HelpRequest(LifeRequestRef lifeRequest);

  // These three outlast a restart.
  static int TeamLastRequestLifeTime();
  static int TeamLastRoundFirstHelpsTime();
  static int TeamLastRoundHelpsCount();

 protected:
  static void SetTeamLastRequestLifeTime(int64_t time);
  static void SetTeamLastRoundFirstHelpsTime(int64_t time);
  static void SetTeamLastRoundHelpsCount(int count);

  int64_t _lastGetTeamListTime = 0;

 private:
  /// Starts a fetch that takes the place of any under way, whose answer may be from before a change.
  engine::Task<bool> RefetchTeamInfo();
  engine::Task<bool> ReadTeamInfo(int fetchNumber);
  bool TryParseTeamInfo(const SocialAnswer& answer);
  engine::Task<> ChangeTeam(TeamRef team, TeamMemberRole role);
  void SetMyTeam(TeamRef team, TeamMemberRole role);
  void OnAccountReplaced();
  void LogAnalyticsEvent(const std::string& name) const;

  void ForgetFeed();
  engine::Task<bool> ReadFeed();
  engine::Task<bool> GetTeamLogs();
  engine::Task<bool> GetTeamRequests();
  engine::Task<> ConsumeRequestLife(MemberList consumables);
  TeamMessageList MergeTeamMessages() const;
  LifeRequestRef CreateMyRequest() const;
  void AddLog(LogCode code, std::string name);
  void AddRequest(LifeRequestRef request);
  void RecordHelp(const LifeRequestRef& helped);

  std::vector<std::string> _builtinLogoUrls;
  TeamList _teamList;

  TeamRef _myTeam;
  std::string _myTeamMemberId;
  TeamMemberRole _myTeamRole = TeamMemberRole::Visitor;
  engine::Task<bool> _fetchTeam;
  int _latestFetch = 0;
  bool _hasFetchFailed = false;

  std::vector<TeamLogRef> _myTeamLogs;
  std::vector<LifeRequestRef> _myTeamLifeRequests;
  engine::Task<bool> _fetchTeamMsg;
  int64_t _lastGetTeamMsgTime = 0;
  /// Counts the times that the feed was dropped, to tell an answer for an earlier team.
  int _feedNumber = 0;
  engine::Task<> _claim;
};
