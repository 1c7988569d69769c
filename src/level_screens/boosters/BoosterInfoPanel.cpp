/*
 * Wires both of the explanation's buttons to the same closing handler.
 */
#include "level_screens/boosters/BoosterInfoPanel.h"

ENGINE_COMPONENT(BoosterInfoPanel);

void BoosterInfoPanel::OnCreate() {
  BindButton("CloseBtn", &BoosterInfoPanel::OnCloseClick);
  BindButton("OkBtn", &BoosterInfoPanel::OnCloseClick);
}
