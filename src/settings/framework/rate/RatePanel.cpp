/*
 * Opens the framework's rating panel, loads the picture on it and passes a rating below five stars
 * on to `RateFeedbackPanel`. The taps and the closing are handled in the base, `RatePrompt`.
 */
#include "settings/framework/rate/RatePanel.h"

#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "settings/framework/rate/RateFeedbackPanel.h"

using namespace engine;

namespace Brisko::Dialog {

ENGINE_COMPONENT(RatePanel);

Handle<RatePanel> RatePanel::Show(ObjectRef parent) { return AddressableUtils::OpenNow<RatePanel>(PATH, parent); }

void RatePanel::OnCreate() { SetSpriteAsync(Find("SafeArea/Bg/Image"), ProjectConstants::ICON_REATE_PATH); }

void RatePanel::ShowFeedbackPanel(int starIndex, ObjectRef parent) { RateFeedbackPanel::Show(starIndex, parent); }

}  // namespace Brisko::Dialog
