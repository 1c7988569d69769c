#pragma once

#include "economy/rewards/ClaimCoinAnimBase.h"

/// The game's coin flight: to `CoinHud::Current`, which counts up as the first coin lands.
class ClaimCoinAnim : public ClaimCoinAnimBase {
 public:
  /// `startPos` is in the space of the current UI canvas. Without a counter nothing happens, not even the callback.
  static engine::Handle<ClaimCoinAnim> GetCoin(int count, engine::Vec2 startPos, Callback callback = {});

 private:
  engine::Handle<Tovu::Tovu_CoinHud> GetCurCoinHud() const override;
  void PlayCoinShowAudio() const override;
  void PlayCoinCollectAudio() const override;
  void OnUpdateCoin() const override;
};
