#pragma once

#include "social/clients/TeamInfo.h"

enum class TeamMessageType { Text = 0, Log = 1, Request = 2 };
enum class TeamMessageRequestItem { Life = 0 };
enum class LogCode { Join = 1, KickOut = 2 };

/// One entry of a team's feed.
struct TeamMessage {
  explicit TeamMessage(TeamMessageType type) : Type(type) {}
  virtual ~TeamMessage() = default;

  TeamMessageType Type;
  /// Unix milliseconds.
  int64_t CreateAt = 0;
  /// Who wrote or caused it.
  TeamMember Operator;
};

/// A member asks for lives.
struct TeamLifeRequest : TeamMessage {
  TeamLifeRequest() : TeamMessage(TeamMessageType::Request) {}
  bool IsHelpedBy(const std::string& memberId) const;

  TeamMessageRequestItem RequestItem = TeamMessageRequestItem::Life;
  int NeedCount = 0;
  /// Member ids.
  std::vector<std::string> HelpedBy;
};

/// The member called `Name` has joined or was removed.
struct TeamLog : TeamMessage {
  TeamLog() : TeamMessage(TeamMessageType::Log) {}

  LogCode Code{};
  std::string Name;
};

using TeamMessageList = std::vector<std::shared_ptr<TeamMessage>>;
using LifeRequestRef = std::shared_ptr<TeamLifeRequest>;
using TeamLogRef = std::shared_ptr<TeamLog>;

// The entries are only ever read. A malformed one throws.
void from_json(const nlohmann::json& json, LifeRequestRef& request);
void from_json(const nlohmann::json& json, TeamLogRef& log);
