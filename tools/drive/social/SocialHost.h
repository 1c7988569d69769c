#pragma once

#include <string>

namespace drive {

/// What a game does to switch teams and leaderboards on. This one does not, so the driver does it for `--social`.
class SocialHost {
 public:
  /// Levels won, from which teams are open.
  static constexpr int UNLOCK_LEVEL = 10;
  static constexpr int COINS_FOR_A_HELP = 5;
  /// As many as content/art/social/pictures.svg has.
  static constexpr int LOGO_COUNT = 12;
  static constexpr int AVATAR_COUNT = 11;

  /// Registers both managers with the running game, unless that is done already.
  static void Install();
  // The built-in pictures, counted from 0 and starting over after the last.
  static std::string LogoUrl(int index);
  static std::string AvatarUrl(int index);
};

}  // namespace drive
