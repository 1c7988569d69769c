/*
 * Takes the panel's lock so that repeated taps count once, then starts the next level unless the
 * streak panel opens instead.
 */
#include "level_screens/win/UnlockPanel.h"

#include "Tovu/panels/ChoiceLock.h"
#include "core/ScreenHelpers.h"
#include "level/GameController.h"
#include "level_screens/win/StreakIntro.h"

using namespace engine;

void UnlockPanel::GoOn() {
  const Handle<GameController> game = GameController::Current;
  if (!ChoiceLock::Take(Object()) || !game) return;
  PlaySound(AudioEffects::Click);
  if (!StreakIntro::TryShow()) game->PlayNext();
}
