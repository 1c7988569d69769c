/*
 * Stores bonuses under the hash of their token, with the rewards as JSON text. Create returns the
 * token, Describe tells what it is still worth, and Consume uses it up.
 */
#include "server/Bonuses.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::array<std::string_view, 8> REWARD_TYPES = {"COINS",     "STAR",   "REFRESH", "HINT",
                                                          "MORE_TIME", "ROCKET", "CLOCK",   "CLASSIC"};

}  // namespace

void Bonuses::CreateTables() {
  _context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS bonuses (
      token_hash TEXT PRIMARY KEY,
      rewards TEXT NOT NULL,
      is_consumed INTEGER NOT NULL DEFAULT 0);
  )");
}

std::string Bonuses::Create(const std::vector<BonusReward>& rewards) {
  Json list = Json::array();
  // All rewards are checked before anything is stored, so one bad entry means no bonus at all.
  for (const BonusReward& reward : rewards) {
    if (std::ranges::find(REWARD_TYPES, reward.Type) == REWARD_TYPES.end()) {
      throw std::invalid_argument(fmt::format("{} is none of {}", reward.Type, fmt::join(REWARD_TYPES, ", ")));
    }
    if (reward.Count < 1) throw std::invalid_argument(fmt::format("the count of {} must be 1 or more", reward.Type));
    list.push_back({{"type", reward.Type}, {"count", reward.Count}});
  }
  std::string token = _context.Secrets.Create();
  _context.Db.Run("INSERT INTO bonuses (token_hash, rewards) VALUES (?, ?)", Tokens::Hash(token), list.dump());
  return token;
}

Json Bonuses::Describe(const std::string& token) {
  Statement row =
      _context.Db.Query("SELECT rewards, is_consumed FROM bonuses WHERE token_hash = ?", Tokens::Hash(token));
  if (!row.Next()) return {{"status", BonusStatus::Unknown}, {"rewards", Json::array()}};
  // A used bonus keeps its row, which tells it apart from an unknown token, but its rewards are no
  // longer shown.
  if (row.Int(1) != 0) return {{"status", BonusStatus::Consumed}, {"rewards", Json::array()}};
  return {{"status", BonusStatus::Available}, {"rewards", Json::parse(row.Text(0))}};
}

BonusStatus Bonuses::Consume(const std::string& token) {
  // The status must be read before the update, so that the first call returns Available and later
  // ones Consumed. These are two statements, and the caller's transaction holds them together.
  const BonusStatus before = Describe(token)["status"];
  _context.Db.Run("UPDATE bonuses SET is_consumed = 1 WHERE token_hash = ?", Tokens::Hash(token));
  return before;
}

}  // namespace server
