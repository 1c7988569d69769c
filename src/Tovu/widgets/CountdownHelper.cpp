/*
 * Runs a countdown timer and passes its seconds on to listeners. The routine calls the timer's
 * `UpdateTimer`, whose event comes back through `HandleTick`. Disabling stops only the routine and
 * keeps the timer, so enabling can resume it.
 */
#include "Tovu/widgets/CountdownHelper.h"

#include <cmath>

#include "Tovu/WireCalls.h"

ENGINE_COMPONENT(CountdownHelper);

void CountdownHelper::Bind(engine::Fields& fields) {
  Tovu::WireCalls(fields, "OnTimerStart", OnTimerStart);
  Tovu::WireCalls(fields, "OnTimerStoped", OnTimerStoped);
  Tovu::WireCalls(fields, "OnTimerTick", OnTimerTick);
}

void CountdownHelper::CountdownUntil(int64_t timestamp) { StartTimer(std::make_shared<::CountdownUntil>(timestamp)); }

void CountdownHelper::CountdownFixTime(int64_t fixTime) { StartTimer(std::make_shared<::CountdownFixTime>(fixTime)); }

void CountdownHelper::StopTimer() {
  _ticking.Stop();
  _countdownTimer.reset();
  OnTimerStoped();
}

void CountdownHelper::StartTimer(std::shared_ptr<ICountdownTimer> timer) {
  if (timer->GetCurrTime() < 1) return;
  _countdownTimer = std::move(timer);
  _countdownTimer->OnTimerTick.Add(this, &CountdownHelper::HandleTick);
  StartTicking();
  OnTimerStart();
}

void CountdownHelper::StartTicking() {
  // If the routine is already running, it serves a replacement timer on its next pass, without an
  // immediate tick.
  if (!_countdownTimer || !IsRunning() || _ticking.IsRunning()) return;
  // The routine is stored before the first tick, whose listeners may stop or replace the timer.
  _ticking = Tick();
  HandleTick(_countdownTimer->GetCurrTime());
}

engine::Routine CountdownHelper::Tick() {
  // On whole seconds, so that all countdowns on a screen change together.
  co_await engine::Seconds(1 - std::fmod(engine::Time::RealNow, 1.0));
  // Read anew on each pass to follow a replacement. The local pointer keeps the timer alive while
  // its own listeners drop it.
  while (const std::shared_ptr<ICountdownTimer> timer = _countdownTimer) {
    timer->UpdateTimer();
    co_await engine::Seconds(1);
  }
}

void CountdownHelper::HandleTick(int64_t secondsLeft) {
  const std::shared_ptr<ICountdownTimer> ticked = _countdownTimer;
  OnTimerTick(secondsLeft);
  // Zero is still reported; -1 ends the countdown. The comparison spares a timer that a listener
  // has just started.
  if (secondsLeft < 0 && ticked == _countdownTimer) StopTimer();
}
