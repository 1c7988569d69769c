#pragma once

#include "drive/Driver.h"

/// Made-up teams and players, as the server would send them.
namespace drive::SocialSamples {

/// The player is member 0 of team 0, and is ranked behind this many players and teams.
constexpr int AHEAD_OF_PLAYER = 41;

Json Member(int index);
Json Team(int index);
Json LogLine(int code, int member);
Json LifeRequest(int member, const std::vector<int>& helpers);

/// Answers the next GET of `path` with a team answer that holds `payload`.
void ServePayload(Driver& driver, const std::string& path, const Json& payload);
void ServeMembers(Driver& driver, int count);
void ServePlayerBoard(Driver& driver);
void ServeTeamBoard(Driver& driver);
/// Makes the player the "leader" or a "member" of team 0, or with "visitor" of none.
void TakeRole(Driver& driver, const std::string& role);

}  // namespace drive::SocialSamples
