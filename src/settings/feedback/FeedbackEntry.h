#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/Json.h"

/// What a player tells the feedback service. It goes out behind a signed description of the game and the device.
class FeedbackEntry {
 public:
  /// That description, as of now.
  static platform::Json GetFeedbackBaseInfo();

  /// From a contact form. `pictureUrls` are separated by semicolons.
  static engine::Task<bool> SendContact(const std::vector<std::string>& options, const std::string& description,
                                        const std::string& email, const std::string& pictureUrls);
  /// The text that comes with a rating.
  static engine::Task<bool> SendComment(const std::string& text);
  static void LogOutcome(bool isSent);
};
