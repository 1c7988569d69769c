/*
 * Registers the newest counter of lives and publishes its time label after the base hook has run.
 */
#include "economy/counters/HeartHud.h"

#include "engine/text/Text.h"

ENGINE_COMPONENT(HeartHud);

void HeartHud::SetUpHook() {
  Tovu_HeartHud::SetUpHook();
  Current = this;
  TimeLabel = _timeLabel;
}

void HeartHud::TrySetAutoUpdate(bool autoUpdate) {
  if (Current) Current->SetAutoUpdate(autoUpdate);
}
