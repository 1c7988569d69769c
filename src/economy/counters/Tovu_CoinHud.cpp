/*
 * Shows coins, and trembles in short loops while they arrive. The flag _isShaking both blocks a
 * second start and carries the request to stop, which takes effect when a loop ends.
 */
#include "economy/counters/Tovu_CoinHud.h"

#include "backend/data/InventoryKeys.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr Vec2 GAIN_OFFSET{125, -40};
constexpr int SHAKE_LOOPS = 6;

}  // namespace

ENGINE_COMPONENT(Tovu_CoinHud);

void Tovu_CoinHud::SetUpHook() {
  Tovu_BaseHud::SetUpHook();
  InventoryKey = InventoryKeys::COIN;
}

void Tovu_CoinHud::SetAutoUpdate(bool isAuto) {
  AutoUpdate = isAuto;
  if (isAuto) CatchUp();
}

void Tovu_CoinHud::PlayAddNumberAnimation(int num) { ShowGain(num, GAIN_OFFSET); }

void Tovu_CoinHud::PlayShakeAnimation() {
  if (_isShaking) return;
  _isShaking = true;
  // One that was told to stop may still be in its last loop.
  _sequence.Kill();
  // One loop takes 0.03 + 0.06 + 0.03 = 0.12 s, so six last 0.72 s unless the shake is stopped
  // earlier.
  _sequence = Sequence(this)
                  .AppendCallback([this] { PlaySparks(); })
                  .Append(tween::Scale(_bgNode, {0.85f, 0.85f, 1}, 0.03f))
                  .Append(tween::Scale(_bgNode, {0.84f, 0.84f, 1}, 0.06f))
                  .Append(tween::Scale(_bgNode, 1, 0.03f))
                  .SetLoops(SHAKE_LOOPS)
                  .OnStepComplete([this] { OnShakeLoopEnd(); })
                  .OnComplete([this] { _isShaking = false; });
}

void Tovu_CoinHud::OnShakeLoopEnd() {
  if (_isShaking) return;
  // The flag was cleared during this loop, so the remaining ones are dropped.
  _sequence.Kill();
  _bgNode->SetScale(1);
}

}  // namespace Tovu
