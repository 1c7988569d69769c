/*
 * One countdown derives its seconds from a timestamp, the other decrements a stored number.
 */
#include "Tovu/widgets/CountdownTimers.h"

#include "core/utils/TimeUtils.h"

int64_t CountdownUntil::GetCurrTime() const { return -TimeUtils::Elpased(_timestamp); }

void CountdownFixTime::UpdateTimer() {
  if (OnTimerTick.HasSubscribers()) OnTimerTick(--_fixTime);
}
