/*
 * Opens the game's form with the stars already chosen, and picks its texts by their number. `Show`
 * turns the index into a count from 1, and the base `RateForm` does the sending and calls
 * `ShowOutcome` with the result.
 */
#include "settings/rate/RateUsFeedbackPanel.h"

#include "Tovu/overlays/Tovu_Toast.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "settings/rate/RateStarBox.h"
#include "settings/rate/RateUsEndPanel.h"

using namespace engine;

namespace {

constexpr int THANKED_FROM_STARS = 3;
constexpr float TEXT_DELAY = 0.05f;

}  // namespace

ENGINE_COMPONENT(RateUsFeedbackPanel);

Task<> RateUsFeedbackPanel::Show(int starIndex, ObjectRef parent) {
  const auto panel = co_await AddressableUtils::Open<RateUsFeedbackPanel>(ResourceUtils::RATE_US_FEED_PANEL, parent);
  panel->SetStarCount(starIndex + 1);
}

Task<> RateUsFeedbackPanel::SetStarCount(int count) {
  // Set directly, so the count is right whether or not the form already listens to the stars.
  _starCount = count;
  Find<RateStarBox>("PopupCommon/RateStar")->SetStarCount(count);
  co_await Seconds(TEXT_DELAY);
  UpdateLocalization();
}

void RateUsFeedbackPanel::UpdateLocalization() {
  // A tap on the third star has index 2, arrives as 3 and gets the thanks, while 1 and 2 get the
  // other texts.
  if (_starCount < THANKED_FROM_STARS) {
    SetTexts({"Language", "Rate-Feed-Desc1"}, {"Language", "Rate-Feed-Desc2"}, {"Language", "Rate-Feed-Write"});
  } else {
    SetTexts({"Language", "Rate-Thank"}, {"Rate", "RateFeedback-ThanksContent"},
             {"Rate", "RateFeedback-ThankPlaceholder"});
  }
}

int RateUsFeedbackPanel::CountRows(const std::string& text, const std::string& added) const {
  // A text that measures 250 in a label 100 wide fills it 2 times, which makes 3 rows. The extra
  // space makes the count go up a little before the text itself fills a row.
  return WidthsOf(text + added + " ") + 1;
}

void RateUsFeedbackPanel::ShowOutcome(bool isSent, ObjectRef parent) {
  if (isSent) return RateUsEndPanel::Show(parent);
  Tovu::Tovu_Toast::Show(parent, "BriskoCommon", "Network-Error");
}
