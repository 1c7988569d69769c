/*
 * Opens the form that follows a star rating and words it by the number of stars. Show waits for
 * the panel and then passes on a zero-based index, from which SetStarCount fills the stars and
 * picks the texts.
 */
#include "settings/framework/rate/RateFeedbackPanel.h"

#include <algorithm>
#include <sstream>

#include "core/assets/AddressableUtils.h"
#include "settings/framework/rate/RateResultPanel.h"
#include "settings/framework/rate/StarBox.h"

using namespace engine;

namespace Brisko::Dialog {
namespace {

constexpr int THANKED_FROM_STARS = 4;

}  // namespace

ENGINE_COMPONENT(RateFeedbackPanel);

Task<> RateFeedbackPanel::Show(int starIndex, ObjectRef parent) {
  const auto panel = co_await AddressableUtils::Open<RateFeedbackPanel>(PATH, parent);
  panel->SetStarCount(starIndex);
}

void RateFeedbackPanel::SetStarCount(int starIndex) {
  // Index 2 means three stars and gets the sorry texts; index 3 means four and gets the thanks.
  _starCount = starIndex + 1;
  Find<StarBox>("SafeArea/Bg/StarsBox")->SetStarCount(starIndex);
  UpdateLocalization();
}

void RateFeedbackPanel::UpdateLocalization() {
  if (_starCount < THANKED_FROM_STARS) {
    SetTexts({"Rate", "RateFeedback-SorryTitle"}, {"Rate", "RateFeedback-SorryContent"},
             {"Rate", "RateFeedback-SorryPlaceholder"});
  } else {
    SetTexts({"Rate", "RateFeedback-ThanksTitle"}, {"Rate", "RateFeedback-ThanksContent"},
             {"Rate", "RateFeedback-ThankPlaceholder"});
  }
}

int RateFeedbackPanel::CountRows(const std::string& text, const std::string& added) const {
  if (added == "\n") return _row + 1;
  int rows = 0;
  // The added space makes getline return a last line that would otherwise be empty and lost: "a"
  // and a line break count as two rows, not one.
  std::istringstream lines(text + added + " ");
  // An empty line still takes up a row, hence the minimum of 1.
  for (std::string line; std::getline(lines, line);) rows += std::max(WidthsOf(line), 1);
  return rows;
}

void RateFeedbackPanel::ShowOutcome(bool isSent, ObjectRef parent) { RateResultPanel::Show(parent, isSent); }

}  // namespace Brisko::Dialog
