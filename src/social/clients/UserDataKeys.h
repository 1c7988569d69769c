#pragma once

namespace Brisko::Scripts {

/// The preference keys of the exchange of lives.
struct UserDataKeys {
  static constexpr const char* TeamLastRequestLifeTime = "teamLastRequestLifeTime";
  static constexpr const char* TeamLastRoundFirstHelpsTime = "teamLastRoundFirstHelpsTime";
  static constexpr const char* TeamLastRoundHelpsCount = "teamLastRoundHelpsCount";
};

}  // namespace Brisko::Scripts
