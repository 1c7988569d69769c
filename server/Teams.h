#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "server/Context.h"
#include "server/Response.h"

namespace server {

/// The "code" of a team answer, which travels with HTTP status 200.
enum class TeamCode {
  Success = 200,
  TeamFull = 40003002,
  LevelTooLow = 40003003,
  IllegalName = 40003004,
  NotInTeam = 40004001,
  AlreadyInTeam = 40004003,
  AskedTooSoon = 40005001,
  BankFull = 40005101,
};

Response TeamAnswer(TeamCode code, const Json& payload = Json::object());

/// A player's place in a team.
struct Membership {
  int64_t TeamId = 0;
  bool IsLeader = false;
};

/// The stored teams, their members and the players' levels, and how they look in an answer.
class Teams {
 public:
  enum class LogCode { Join = 1, KickOut = 2 };

  static constexpr int64_t CAPACITY = 30;
  static constexpr int64_t MAX_PLAYER_LEVEL = 1'000'000;
  static constexpr int64_t MAX_TEAM_ID = std::numeric_limits<uint32_t>::max();
  static constexpr int64_t KEPT_LOG_LINES = 50;
  static constexpr size_t MAX_MEMBER_ID_BYTES = 32;

  static std::string MemberId(int64_t userId);
  /// ISO 8601, in UTC.
  static std::string DateText(int64_t unixTime);

  explicit Teams(Context& context) : _context(context) {}

  void CreateTables();

  /// Levels are what the games report.
  void SetLevel(int64_t userId, int64_t level);

  std::optional<Membership> MembershipOf(int64_t userId);
  /// Throws a Refusal for a player without a team.
  Membership RequireMembership(int64_t userId);
  /// The user behind a member id. Throws a Refusal unless that is a member of the team.
  int64_t RequireMember(int64_t teamId, const std::string& memberId);
  void AddMember(int64_t teamId, int64_t userId);
  /// The member's request for lives goes too.
  void RemoveMember(int64_t userId);
  /// `actor` has caused what happened to `subject`.
  void AddLog(int64_t teamId, LogCode code, int64_t actor, int64_t subject);

  /// Throws a Refusal when there is no such team.
  Json DescribeTeam(int64_t teamId);
  /// Also for a player who has left, or whose account is gone.
  Json DescribeMember(int64_t userId);
  /// Unix time of the last Monday, 00:00 UTC.
  int64_t StartOfWeek() const;

 private:
  Context& _context;
};

}  // namespace server
