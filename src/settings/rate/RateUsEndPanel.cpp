/*
 * Loads the panel of thanks and closes it from either of its two buttons, which share one handler.
 * `Show` returns nothing, so a caller can't wait for the load.
 */
#include "settings/rate/RateUsEndPanel.h"

#include "Tovu/panels/Panel.h"
#include "core/ScreenHelpers.h"

ENGINE_COMPONENT(RateUsEndPanel);

void RateUsEndPanel::Show(engine::ObjectRef parent) {
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::RATE_US_END_PANEL, parent);
}

void RateUsEndPanel::OnCreate() {
  for (const char* path : {"PopupCommon/CloseBtn", "PopupCommon/BtnPlay"}) {
    Find<engine::Button>(path)->OnClick.Add(this, &RateUsEndPanel::ColsePanel);
  }
}

void RateUsEndPanel::ColsePanel() { Panel::DestroyPanel(Object()); }
