/*
 * Opens the about page at once from its template and adds three button handlers to what the base
 * page sets up.
 */
#include "settings/framework/AboutPanel.h"

#include "Tovu/panels/Panel.h"
#include "ads/AdManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "core/device/DeviceUtils.h"
#include "settings/DialogUtils.h"

using namespace engine;

namespace Brisko::Dialog {

ENGINE_COMPONENT(AboutPanel);

Handle<AboutPanel> AboutPanel::Show(ObjectRef parent) {
  return AddressableUtils::OpenNow<AboutPanel>(DialogUtils::AboutPanel, parent);
}

void AboutPanel::OnStart() {
  // This override replaces the base's start, so the page's own setup has to be called here.
  AboutPage::OnStart();
  // These handlers capture nothing of the panel, so they are added without an owner.
  _content->Find<Button>("TermButton")->OnClick.Add([] { DeviceUtils::OpenUrl(ProjectConstants::TERMS_URL); });
  _content->Find<Button>("PrivacyButton")->OnClick.Add([] { DeviceUtils::OpenUrl(ProjectConstants::PRIVACY_URL); });
  _content->Find<Button>("PersonalizedButton")->OnClick.Add([] { Managers::Ads->ForcedToShowGdpr(); });
}

void AboutPanel::Close() { Panel::DestroyPanel(Object()); }

}  // namespace Brisko::Dialog
