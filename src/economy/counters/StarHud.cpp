/*
 * Ties the general item counter to stars, and publishes the newest one.
 */
#include "economy/counters/StarHud.h"

#include "backend/data/InventoryKeys.h"

ENGINE_COMPONENT(StarHud);

void StarHud::SetUpHook() {
  Current = this;
  InventoryHud::SetUpHook();
  InventoryKey = InventoryKeys::STAR;
}
