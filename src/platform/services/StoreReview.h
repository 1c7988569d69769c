#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The store's leave to show its review sheet once.
struct ReviewInfo {
  std::string Ticket;
};

/// The app store's in-app review. It never tells whether the player wrote one.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  /// Answers in a later frame, with nothing on an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

StoreReview& Reviews();

}  // namespace platform
