#include "platform/Threads.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/desktop/standins/StandInSheet.h"
#include "platform/services/StoreReview.h"

namespace platform {
namespace {

constexpr const char* NAME = "review";
constexpr const char* FAIL = "fail";

/// The store's review: a sheet that says that nothing is published. `standin review done` leaves the sheet out, and
/// `fail` turns the request down.
class ReviewStandIn : public StandIn, public StoreReview {
 public:
  ReviewStandIn() : StandIn({"done", FAIL}) {}

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
    ServiceRecords::Note(NAME, "request");
    if (Mode() == SILENT) return;
    const std::optional<ReviewInfo> info = Mode() == FAIL ? std::nullopt : std::optional(ReviewInfo{"stand-in"});
    PostToMainThread([done, info] { done(info); });
  }

  void LaunchReviewFlow(const ReviewInfo&) override {
    ServiceRecords::Note(NAME, "launch");
    if (Mode() == ASK) StandInSheet::Show("Platform/ReviewSheet", {});
  }
};

const StandInRegistration<ReviewStandIn> REGISTRATION(NAME);

}  // namespace

StoreReview& Reviews() { return GetStandIn<ReviewStandIn>(NAME); }

}  // namespace platform
