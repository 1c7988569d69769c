/*
 * Shares one overlay among its callers: `Show` moves the live one or makes a new one if it is gone
 * or being destroyed.
 */
#include "Tovu/overlays/BriskoLoading.h"

#include <utility>

#include "Tovu/panels/Panel.h"
#include "engine/scene/Templates.h"

using namespace engine;

ENGINE_COMPONENT(BriskoLoading);

Handle<BriskoLoading> BriskoLoading::Show(ObjectRef parent) {
  if (_instance && !_instance->Object()->IsDestroying()) {
    // It stays stretched over its parent, whichever that is.
    _instance->Object()->SetParent(parent);
  } else {
    _instance = Templates::Instantiate(PATH, parent)->Get<BriskoLoading>();
  }
  return _instance;
}

void BriskoLoading::Dismiss() {
  // Cleared first, so that a `Show` during the teardown makes a new overlay.
  const auto overlay = std::exchange(_instance, nullptr);
  if (!overlay) return;
  Panel::DestroyPanel(overlay->Object());
  overlay->Object()->Destroy();
}
