/*
 * Breaks the golden and secret covers of goods. A match elsewhere cracks the golden goods in front
 * by a step, while a good that is itself matched loses its gold entirely.
 */
#include "level/play/SpecialRoriv.h"

#include "core/audio/AudioEffects.h"
#include "core/utils/Utils.h"
#include "engine/tasks/Waits.h"
#include "level/GoodScript.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

void SpecialRoriv::CheckAllGoldenRoriv() {
  bool hasBroken = false;
  for (const GoodView& good : _game.FrontRoriv) {
    if (good->GoldenState <= 0 || _game.IsLockedShelf(good->ShelfIndex)) continue;
    PlayGoldenBreak(good, false);
    hasBroken = true;
  }
  // Played once, however many goods cracked.
  if (hasBroken) PlaySound(AudioEffects::GoldCombo);
}

void SpecialRoriv::CheckGoldenBreak(GoodView good) {
  if (good->GoldenState <= 0) return;
  good->GoldenAllBreak();
  PlayGoldenBreak(good, true);
}

void SpecialRoriv::CheckSecretBreak(GoodView good) {
  if (good->IsSecret) PlaySecretBreak(good);
}

void SpecialRoriv::PlaySecretBreak(GoodView good) { PlayBreak(good, OBJ_POOL_TYPE::SECRET_BREAK); }

Task<> SpecialRoriv::PlayGoldenBreak(GoodView good, bool isMatch) {
  PlayBreak(good, OBJ_POOL_TYPE::GOLDEN_BREAK);
  // CheckGoldenBreak has already broken everything, so no further step is due.
  if (isMatch) co_return;
  co_await Seconds(0.15f);
  // The good may have been destroyed during the wait.
  if (good) good->GoldenBreak();
}

void SpecialRoriv::PlayBreak(GoodView good, OBJ_POOL_TYPE effect) {
  constexpr float EFFECT_SECONDS = 2;
  // The effect plays under the HUD's pool node, so the world position is converted first.
  Creator().PlayEffect(effect, Utils::ConvertWorldPosToUIPos(good->Object()->Position(), Hud().PoolNode),
                       EFFECT_SECONDS);
  good->SetSecret(false);
}
