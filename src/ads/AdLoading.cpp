/*
 * Keeps one shared loading overlay, which `Show` reuses while it is open.
 */
#include "ads/AdLoading.h"

#include "Tovu/panels/Panel.h"
#include "core/utils/Utils.h"

ENGINE_COMPONENT(AdLoading);

engine::Handle<AdLoading> AdLoading::Instance() {
  // An overlay that is closing counts as gone, so `Show` opens a new one.
  const bool isOpen = _latest && !_latest->Object()->IsDestroying() && !_latest->Get<Panel>()->IsClosing();
  return isOpen ? _latest : nullptr;
}

engine::Handle<AdLoading> AdLoading::Show() {
  if (!Instance()) _latest = Utils::ShowLoadingPanel()->Get<AdLoading>();
  return _latest;
}

void AdLoading::Dismiss() {
  if (const auto overlay = Instance()) Panel::DestroyPanel(overlay->Object());
}
