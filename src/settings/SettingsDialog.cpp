/*
 * Opens the settings screen from its template, logs that it was shown and closes it from the back
 * button.
 */
#include "settings/SettingsDialog.h"

#include "Tovu/panels/Tovu_Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"

using namespace engine;

ENGINE_COMPONENT(SettingsDialog);

Task<Handle<SettingsDialog>> SettingsDialog::Show(ObjectRef parent) {
  return AddressableUtils::Open<SettingsDialog>(PATH, parent);
}

void SettingsDialog::OnStart() {
  // Set here and not in Show, so IsShowing stays false until the opened dialog starts.
  _isShowing = true;
  Find<Button>("SafeArea/BackButton")->OnClick.Add(this, &SettingsDialog::OnClickBackButton);
  Managers::Analytics->LogEvent("Setting_dialog_show");
}

void SettingsDialog::OnClickBackButton() { Tovu::Tovu_Panel::DestroyPanel(Object()); }
