/*
 * Wires the two buttons of the permission notice: both close it, and the OK button opens the
 * system settings first.
 */
#include "settings/framework/feedback/PicturePermissionDeniedPanel.h"

#include "Tovu/panels/Panel.h"
#include "engine/ui/Button.h"
#include "platform/services/Gallery.h"

namespace Brisko::Dialog {

ENGINE_COMPONENT(PicturePermissionDeniedPanel);

void PicturePermissionDeniedPanel::OnStart() {
  Find<engine::Button>("SafeArea/Bg/OkButton")->OnClick.Add(this, &PicturePermissionDeniedPanel::OnOk);
  Find<engine::Button>("SafeArea/Bg/CloseBtn")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
}

void PicturePermissionDeniedPanel::OnOk() {
  // The request goes out before the panel that made it is destroyed.
  platform::Pictures().OpenSettings();
  Panel::DestroyPanel(Object());
}

}  // namespace Brisko::Dialog
