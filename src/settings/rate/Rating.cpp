/*
 * Records a rating and then either asks for the store's review or sends the stars and words on.
 * Both ways go through `Record` first, so the request for ratings is switched off even when the
 * sending fails later.
 */
#include "settings/rate/Rating.h"

#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "platform/services/StoreReview.h"
#include "settings/feedback/FeedbackEntry.h"
#include "settings/rate/StarPicker.h"

void Rating::Record(int starCount) {
  Managers::UserData->SetRateUsEnabled(false);
  Managers::Analytics->LogEvent("Rate_submit", {{"star", starCount}});
}

void Rating::GiveFiveStars() {
  Record(StarPicker::TOP_INDEX + 1);
  Managers::Ads->IsJumpToStoreToRate = true;
  ShowStoreReview();
}

void Rating::ShowStoreReview() {
  platform::Reviews().RequestReviewFlow([](std::optional<platform::ReviewInfo> info) {
    // Without review info nothing is launched, and the player sees no error.
    if (info) platform::Reviews().LaunchReviewFlow(*info);
  });
}

engine::Task<bool> Rating::Submit(int starCount, std::string text) {
  Record(starCount);
  const platform::Json rating = {{"star", starCount}, {"content", text}};
  // Both tasks are created before the first wait, so the comment goes out whatever the game server
  // answers.
  const engine::Task<ServerAnswer> toGameServer = Managers::Network->PostAsync(RATE_FEEDBACK_URL, rating);
  const engine::Task<bool> toFeedbackService = FeedbackEntry::SendComment(text);

  const ServerAnswer answer = co_await toGameServer;
  const bool isCommentSent = co_await toFeedbackService;
  // Both answers are awaited even if the first is good. A failed post with a sent comment still
  // counts as success.
  const bool ok = answer.IsOk() || isCommentSent;
  FeedbackEntry::LogOutcome(ok);
  co_return ok;
}
