#include "Tovu/panels/Panel.h"
#include "engine/ui/Button.h"

/// Tells the player that a bonus has arrived.
class DeeplinkBonusClaimedPanel : public engine::Component {
  void OnCreate() override {
    Find<engine::Button>("PopupCommon/BtnOk")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
  }
};

ENGINE_COMPONENT(DeeplinkBonusClaimedPanel);
