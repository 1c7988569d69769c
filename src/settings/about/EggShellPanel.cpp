/*
 * Turns a press on the back button into the destruction of the panel's whole object.
 */
#include "settings/about/EggShellPanel.h"

#include "Tovu/panels/Panel.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(EggShellPanel);

void EggShellPanel::OnCreate() {
  Find<engine::Button>("SafeArea/Bg/BackBtn")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
}
