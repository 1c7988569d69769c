#pragma once

#include <string>

#include "engine/tasks/Task.h"

/// What becomes of a rating, whichever panel it was given on. Either way the player is never asked again.
class Rating {
 public:
  /// The game server's path.
  static constexpr const char* RATE_FEEDBACK_URL = "feedback";

  /// Leads to the store's review.
  static void GiveFiveStars();
  /// Sends it to the game server and to the feedback service. True when one of them took it.
  static engine::Task<bool> Submit(int starCount, std::string text);

 private:
  static void Record(int starCount);
  static void ShowStoreReview();
};
