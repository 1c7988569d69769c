/*
 * Loads the result panel first and only then fills in its title, text and picture, since the
 * objects to fill exist only once the load is done. One flag picks all three, so they agree with
 * each other.
 */
#include "settings/framework/rate/RateResultPanel.h"

#include "core/ScreenHelpers.h"

ENGINE_COMPONENT(RateResultPanel);

engine::Task<> RateResultPanel::Show(engine::ObjectRef parent, bool isSuccess) {
  const auto panel = co_await AddressableUtils::Open<RateResultPanel>(PATH, parent);
  panel->UpdateLocalization(isSuccess);
}

void RateResultPanel::UpdateLocalization(bool isSuccess) {
  SetLocalizedString(Find("SafeArea/Bg/Title"), "Rate",
                     isSuccess ? "RateFeedback-ThanksTitle" : "RateResult-SorryTitle");
  SetLocalizedString(Find("SafeArea/Bg/Content"), "Rate",
                     isSuccess ? "RateResult-ThanksContent" : "RateResult-SorryContent");
  SetSprite(Find("SafeArea/Bg/Picture"),
            isSuccess ? "Settings/Sprites/letter_sent.png" : "Settings/Sprites/letter_failed.png");
}
