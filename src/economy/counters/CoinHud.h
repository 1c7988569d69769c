#pragma once

#include "economy/counters/Tovu_CoinHud.h"

/// The game's coin counter, to which coins fly. Its template is "Economy/CoinHud".
class CoinHud : public Tovu::Tovu_CoinHud {
 public:
  /// The one created last.
  static inline engine::Handle<CoinHud> Current;

  /// Does nothing without a counter.
  static void TrySetAutoUpdate(bool autoUpdate);
  /// Switching on counts to the stored amount, without the kit's "+N".
  void SetAutoUpdate(bool isAuto) override;

 private:
  void SetUpHook() override;
};
