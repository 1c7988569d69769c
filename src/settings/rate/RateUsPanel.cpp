/*
 * Opens the game's rating panel and sends fewer than five stars on to `RateUsFeedbackPanel`. The
 * base, `RatePrompt`, handles the taps and closes the panel.
 */
#include "settings/rate/RateUsPanel.h"

#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "settings/rate/RateUsFeedbackPanel.h"

using namespace engine;

ENGINE_COMPONENT(RateUsPanel);

Handle<RateUsPanel> RateUsPanel::Show(ObjectRef parent) {
  return AddressableUtils::OpenNow<RateUsPanel>(ResourceUtils::RATE_US_PANEL, parent);
}

void RateUsPanel::ShowFeedbackPanel(int starIndex, ObjectRef parent) { RateUsFeedbackPanel::Show(starIndex, parent); }
