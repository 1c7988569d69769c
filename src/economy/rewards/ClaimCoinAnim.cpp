/*
 * Ties the shared coin flight to the game's coin counter and sounds. GetCoin starts the base
 * class's flight on the current UI canvas, and the base calls back into these overrides for the
 * counter to aim at, the two sounds and the moment at which the counter may count up.
 */
#include "economy/rewards/ClaimCoinAnim.h"

#include "core/audio/AudioEffects.h"
#include "core/utils/Utils.h"
#include "economy/counters/CoinHud.h"

using namespace engine;

Handle<ClaimCoinAnim> ClaimCoinAnim::GetCoin(int count, Vec2 startPos, Callback callback) {
  if (!CoinHud::Current) return nullptr;
  return ShowAnim<ClaimCoinAnim>(count, Utils::GetCurrentUiCanvas(), startPos, std::move(callback));
}

Handle<Tovu::Tovu_CoinHud> ClaimCoinAnim::GetCurCoinHud() const { return CoinHud::Current; }

void ClaimCoinAnim::PlayCoinShowAudio() const { PlaySound(AudioEffects::CoinShow); }

void ClaimCoinAnim::PlayCoinCollectAudio() const { PlaySound(AudioEffects::CoinCollect); }

void ClaimCoinAnim::OnUpdateCoin() const { CoinHud::TrySetAutoUpdate(true); }
