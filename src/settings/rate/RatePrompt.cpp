/*
 * Waits for one choice, a star or the close button, and then destroys the panel. Both handlers
 * take the choice lock first, so a quick second tap can't open a second form or ask for a second
 * review.
 */
#include "settings/rate/RatePrompt.h"

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "engine/ui/Button.h"
#include "settings/rate/Rating.h"
#include "settings/rate/StarPicker.h"

void RatePrompt::OnStart() {
  const engine::ObjectRef body = Find(_bodyPath);
  body->GetInChildren<StarPicker>()->OnStarBoxChanged.Add(this, &RatePrompt::OnStarBoxChanged);
  body->Find<engine::Button>("CloseBtn")->OnClick.Add(this, &RatePrompt::OnCloseClicked);
  Managers::Analytics->LogEvent("Rate_show");
}

void RatePrompt::OnStarBoxChanged(int index) {
  if (!ChoiceLock::Take(Object())) return;
  if (index == StarPicker::TOP_INDEX) {
    Rating::GiveFiveStars();
  } else {
    // The form goes under the parent, because this panel is destroyed right after.
    ShowFeedbackPanel(index, Object()->Parent());
  }
  Panel::DestroyPanel(Object());
}

void RatePrompt::OnCloseClicked() {
  if (!ChoiceLock::Take(Object())) return;
  Panel::DestroyPanel(Object());
  Managers::Analytics->LogEvent("Rate_close");
}
