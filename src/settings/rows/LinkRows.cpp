/*
 * Sends each tap straight to what the row opens; the rows keep no state and wait for no result.
 * Language, account deletion and about go on the canvas that is current at the tap, the two legal
 * pages go out by URL, and the consent form is left to the ad manager.
 */
#include "settings/rows/LinkRows.h"

#include "Tovu/dialogs/LanguageDialog.h"
#include "ads/AdManager.h"
#include "core/ProjectConstants.h"
#include "core/ScreenHelpers.h"
#include "core/device/DeviceUtils.h"
#include "settings/DialogUtils.h"
#include "settings/about/AboutDialog.h"

ENGINE_COMPONENT(Settings_LanguageBtn);
ENGINE_COMPONENT(Settings_DeleteAccountBtn);
ENGINE_COMPONENT(Settings_AboutBtn);
ENGINE_COMPONENT(Settings_Privacy);
ENGINE_COMPONENT(Settings_Term);
ENGINE_COMPONENT(Settings_Personal);

void Settings_LanguageBtn::OnClickButton() { Tovu::LanguageDialog::Show(Utils::GetCurrentUiCanvas()); }

void Settings_DeleteAccountBtn::OnClickButton() {
  AddressableUtils::AsyncLoadAsSceneObject(Brisko::Dialog::DialogUtils::DeletePanel, Utils::GetCurrentUiCanvas());
}

void Settings_AboutBtn::OnClickButton() { AboutDialog::Show(Utils::GetCurrentUiCanvas()); }

void Settings_Privacy::OnClickButton() { DeviceUtils::OpenUrl(ProjectConstants::PRIVACY_URL); }

void Settings_Term::OnClickButton() { DeviceUtils::OpenUrl(ProjectConstants::TERMS_URL); }

// The ad manager gets no canvas, unlike the panels above.
void Settings_Personal::OnClickButton() { Managers::Ads->ForcedToShowGdpr(); }
