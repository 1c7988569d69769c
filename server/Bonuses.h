#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Context.h"
#include "server/Response.h"

namespace server {

struct BonusReward {
  /// "COINS", "STAR", "REFRESH", "HINT", "MORE_TIME", "ROCKET", "CLOCK", or "CLASSIC" for a jump to level `Count`.
  std::string Type;
  int Count = 0;
};

/// Sent to the game as "status".
enum class BonusStatus { Available = 0, Unknown = 1, Consumed = 2 };

/// The stored bonus tokens. Each pays once, to whoever consumes it first.
class Bonuses {
 public:
  explicit Bonuses(Context& context) : _context(context) {}

  void CreateTables();

  /// Returns the new token. Throws std::invalid_argument for an unknown type or a count below 1.
  std::string Create(const std::vector<BonusReward>& rewards);
  /// The token's "status" and, while it is available, its "rewards".
  Json Describe(const std::string& token);
  /// Returns the status that the token had before.
  BonusStatus Consume(const std::string& token);

 private:
  Context& _context;
};

}  // namespace server
