/*
 * Loads a panel into the current canvas and wires its buttons, one to open the market and one to
 * close the panel.
 */
#include "backend/links/PushUpdatePanel.h"

#include "Tovu/panels/Panel.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/updates/UpdateManager.h"
#include "core/utils/Utils.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(PushUpdatePanel);

void PushUpdatePanel::Show() {
  // Starts the load without waiting for it, so the panel may appear after Show has returned.
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::PUSH_UPDATE_PANEL, Utils::GetCurrentUiCanvas());
}

void PushUpdatePanel::OnCreate() {
  Find<engine::Button>("Bg/UpdateBtn")->OnClick.Add(this, &PushUpdatePanel::OnUpdateClicked);
  Find<engine::Button>("BgTitle/CloseBtn")->OnClick.Add(this, &PushUpdatePanel::OnClosedClicked);
}

// The panel stays open behind the market until the player closes it.
void PushUpdatePanel::OnUpdateClicked() { UpdateManager::OpenMarket(); }

void PushUpdatePanel::OnClosedClicked() { Panel::DestroyPanel(Object()); }
