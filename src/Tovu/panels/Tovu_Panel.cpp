/*
 * Closes a kit panel through its virtual exit animation and reports its destruction to the
 * callback, if one is set.
 */
#include "Tovu/panels/Tovu_Panel.h"

namespace Tovu {

ENGINE_COMPONENT(Tovu_Panel);

void Tovu_Panel::DestroyPanel(engine::ObjectRef obj) {
  if (const auto panel = obj ? obj->Get<Tovu_Panel>() : nullptr) panel->PlayExitAnimation();
}

void Tovu_Panel::OnDestroy() {
  if (OnDestoryed) OnDestoryed();
}

}  // namespace Tovu
