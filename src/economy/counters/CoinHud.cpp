/*
 * Registers the newest coin counter as `Current`, to which the static switch forwards if it
 * exists.
 */
#include "economy/counters/CoinHud.h"

ENGINE_COMPONENT(CoinHud);

void CoinHud::SetUpHook() {
  Current = this;
  Tovu_CoinHud::SetUpHook();
}

void CoinHud::TrySetAutoUpdate(bool autoUpdate) {
  if (Current) Current->SetAutoUpdate(autoUpdate);
}

void CoinHud::SetAutoUpdate(bool isAuto) {
  if (isAuto) return Follow();
  AutoUpdate = false;
}
