/*
 * Logs and closes on "later", or signs out and restarts the scene. The sign-out path never closes
 * the panel itself, because it ends in a scene reload.
 */
#include "settings/account/SignOutPanel.h"

#include "Tovu/panels/ChoiceLock.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"

ENGINE_COMPONENT(SignOutPanel);

void SignOutPanel::OnCreate() {
  OnClickOf("LaterBtn").Add(this, &SignOutPanel::OnLater);
  OnClickOf("SignOutBtn").Add(this, &SignOutPanel::OnSignOut);
}

void SignOutPanel::OnLater() {
  Managers::Analytics->LogEvent("SignOut_later_click");
  Close();
}

void SignOutPanel::OnSignOut() {
  if (!ChoiceLock::Take(Object())) return;
  // Comes before the restart, so that the reloaded scene already finds the player signed out.
  Managers::Account->SignOut();
  StartAfresh();
}
