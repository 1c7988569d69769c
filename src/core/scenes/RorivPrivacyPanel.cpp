/*
 * Extends the base privacy panel by filling its content text with the addresses of the policy and
 * the terms.
 */
#include "core/scenes/RorivPrivacyPanel.h"

#include "core/ProjectConstants.h"
#include "core/extensions/SceneObjectExtensions.h"

ENGINE_COMPONENT(RorivPrivacyPanel);

void RorivPrivacyPanel::OnCreate() {
  // The base connects the accept button, so the panel could not be accepted without this call.
  PrivacyPanel::OnCreate();
  SetLocalizedString(Find("SafeArea/Bg/Content"), "Privacy-content",
                     {ProjectConstants::PRIVACY_URL, ProjectConstants::TERMS_URL});
}
