/*
 * Shows the offer to install and handles its two answers. `Show` starts loading the panel, and
 * both buttons lead to `Answer`, which logs the choice, passes an acceptance to the store manager
 * and closes the panel.
 */
#include "core/updates/InstallPanel.h"

#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"
#include "core/updates/StoreUpdateManager.h"

using engine::Button;

ENGINE_COMPONENT(InstallPanel);

void InstallPanel::Show() {
  // Set before the panel has loaded, so a caller that tests it sees the offer as made at once.
  HasShowedThisLaunch = true;
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::INSTALL_PANEL, Utils::GetCurrentUiCanvas());
}

void InstallPanel::OnCreate() {
  Find<Button>("Bg/UpdateBtn")->OnClick.Add(this, [this] { Answer(true); });
  Find<Button>("Bg/LaterBtn")->OnClick.Add(this, [this] { Answer(false); });
}

void InstallPanel::Answer(bool installNow) {
  // A click during the closing would otherwise log a second answer and could ask for the install
  // again.
  if (Get<Panel>()->IsClosing()) return;
  Managers::Analytics->LogEvent(installNow ? "install_now_click" : "install_later_click");
  if (installNow) Managers::StoreUpdate->SendAppInstall();
  Panel::DestroyPanel(Object());
}
