/*
 * Builds made-up teams, players, messages and boards from small indexes and queues them as answers
 * to the game's GET requests. The same index gives the same sample, so a player looks alike in a
 * member list, a message and a board. TakeRole comes before the screens' own answers, since it
 * installs the host and runs the fetches that tell the game which team the player is in.
 */
#include "drive/social/SocialSamples.h"

#include <array>

#include <fmt/format.h>

#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "drive/social/SocialHost.h"
#include "social/clients/BaseRankManager.h"
#include "social/clients/BaseTeamManager.h"

namespace drive::SocialSamples {
namespace {

constexpr std::array PLAYERS = {"Robin", "Maple", "JamJar Jo", "Theo", "Pickles", "Noor", "Biscuit", "Kenji", "Olive"};
constexpr std::array TEAMS = {"Shelf Stars", "Jam Session", "Top Shelf", "Tidy Tigers",
                              "Snack Pack",  "Night Owls",  "Can Do"};
constexpr const char* DATE = "2026-03-02T09:00:00Z";

std::string MemberId(int index) { return fmt::format("m{}", index); }

void Serve(Driver& driver, const std::string& path, const Json& body) {
  driver.Network.Serve("GET", path, {.Status = ServerAnswer::STATUS_OK, .Body = body.dump()});
}

/// The sample at a place of a board, which is 0 at the player's own.
int SampleAt(int rank) { return rank == AHEAD_OF_PLAYER + 1 ? 0 : rank; }

// Extends a member to a row of the board. Integer division makes the score fall as the rank grows:
// rank 1 has 30 + 9000 / 9 - 0 = 1030, and the player at 42 has 30 + 180 - 10 = 200.
Json PlayerRow(int rank) {
  Json row = Member(SampleAt(rank));
  row.update({{"id", row["memberId"]}, {"score", 30 + 9000 / (rank + 8) - rank / 4}, {"rank", rank}});
  return row;
}

}  // namespace

// Names start over after nine, but ids stay distinct: member 9 is another "Robin" with id "m9".
// The level falls from 40 at index 0 to 25 at index 1 and never below 10, the level that opens
// teams.
Json Member(int index) {
  return {{"memberId", MemberId(index)},
          {"name", PLAYERS[index % PLAYERS.size()]},
          {"avatar", SocialHost::AvatarUrl(index)},
          {"level", 30 / (index + 1) + 10},
          {"role", index == 0 ? "leader" : "member"},
          {"weeklyHelps", (index + 2) * 7 % 23}};
}

// The id is index + 1, so team 0 has id 1. Its score is worked out for place 42, 120000 / 51 =
// 2352, to fit where the board puts it; others use their index as place. The remainder keeps
// memberCount between 8 and 30, within the capacity.
Json Team(int index) {
  return {{"id", index + 1},
          {"name", TEAMS[index % TEAMS.size()]},
          {"logo", SocialHost::LogoUrl(index)},
          {"requiredLv", 25},
          {"capacity", 30},
          {"score", 120000 / ((index == 0 ? AHEAD_OF_PLAYER + 1 : index) + 9)},
          {"weeklyHelps", 86},
          {"memberCount", 8 + index * 5 % 23},
          {"createdAt", DATE}};
}

Json LogLine(int code, int member) {
  return {{"createdAt", DATE},
          {"operator", Member(member)},
          {"content", {{"code", code}, {"name", Member(member)["name"]}}}};
}

Json LifeRequest(int member, const std::vector<int>& helpers) {
  Json content = {{"itemType", "life"}, {"needCount", BaseTeamManager::LIVES_EACH_REQUEST}};
  // The first push_back turns the missing value into an array. Without helpers the key is left out
  // altogether.
  for (const int helper : helpers) content["helpedBy"].push_back(MemberId(helper));
  return {{"createdAt", DATE}, {"operator", Member(member)}, {"content", content}};
}

// Wraps the payload with the success code. The players' board does not come in this wrapping, so
// it goes through Serve directly.
void ServePayload(Driver& driver, const std::string& path, const Json& payload) {
  Serve(driver, path, {{"code", TeamResultCode::Success}, {"payload", payload}});
}

void ServeMembers(Driver& driver, int count) {
  Json members = Json::array();
  for (int index = 0; index < count; ++index) members.push_back(Member(index));
  ServePayload(driver, "/members", {{"members", members}});
}

void ServePlayerBoard(Driver& driver) {
  Json top = Json::array();
  for (int rank = 1; rank <= BaseRankManager::MAX_USER_RANKING_COUNT; ++rank) top.push_back(PlayerRow(rank));
  // Here "rank" is the player's place as a number, while in the next answer it is the player's
  // whole row.
  Serve(driver, "user/ranking/top", {{"top", top}, {"rank", AHEAD_OF_PLAYER + 1}});
  Serve(driver, "user/ranking", {{"rank", PlayerRow(AHEAD_OF_PLAYER + 1)}});
}

void ServeTeamBoard(Driver& driver) {
  Json rankings = Json::array();
  for (int rank = 1; rank <= BaseRankManager::MAX_TEAM_RANKING_COUNT; ++rank) {
    // emplace_back returns the new element, which then gets its rank. Place 42 holds team 0, the
    // player's own.
    rankings.emplace_back(Team(SampleAt(rank)))["rank"] = rank;
  }
  ServePayload(driver, "team/rankings", {{"self", AHEAD_OF_PLAYER + 1}, {"rankings", rankings}});
}

void TakeRole(Driver& driver, const std::string& role) {
  // Keeps the driver running until the fetch has ended. Without this the role would not yet be
  // known when TakeRole returns.
  const auto finish = [&](const engine::Task<bool>& fetch) { driver.RunUntil([&] { return !fetch.IsRunning(); }); };
  SocialHost::Install();
  // Finished before the answer below is queued, so that the answer is there for FetchTeamInfo.
  finish(Managers::Team->FetchTeamCS());
  const Json member = {{"memberId", MemberId(0)}, {"role", role}};
  // For a visitor the team is null, which stands for having none.
  ServePayload(driver, "member/team", {{"team", role == "visitor" ? Json() : Team(0)}, {"member", member}});
  finish(Managers::Team->FetchTeamInfo());
}

}  // namespace drive::SocialSamples
