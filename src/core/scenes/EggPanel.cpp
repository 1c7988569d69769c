/*
 * Fills in a panel's title from a project constant and closes the panel when its back button is
 * clicked.
 */
#include "core/scenes/EggPanel.h"

#include "Tovu/panels/Panel.h"
#include "core/ProjectConstants.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(EggPanel);

void EggPanel::OnCreate() {
  Find<engine::Text>("SafeArea/Bg/Title")->Content = ProjectConstants::EGG_TITLE;
  Find<engine::Button>("SafeArea/Bg/BackBtn")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
}
