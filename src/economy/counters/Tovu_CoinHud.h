#pragma once

#include "economy/counters/Tovu_BaseHud.h"

namespace Tovu {

/// The kit's coin counter, which trembles while coins land on it.
class Tovu_CoinHud : public Tovu_BaseHud {
 public:
  /// Does nothing while it shakes.
  void PlayShakeAnimation() override;
  /// The shake ends with the loop that it is in.
  void StopShakeAnimation() { _isShaking = false; }
  void SetAutoUpdate(bool isAuto) override;
  void PlayAddNumberAnimation(int num) override;

 protected:
  void SetUpHook() override;

 private:
  void OnShakeLoopEnd();

  engine::Tween _sequence;
  bool _isShaking = false;
};

}  // namespace Tovu
