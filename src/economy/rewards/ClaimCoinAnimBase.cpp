/*
 * Shows a few coins bursting from a point and flying to a counter, then removes itself. ShowAnim
 * creates the object and calls Launch, which finds the counter and passes its position to
 * CoinsFly; that launches overlapping flights, each ending in OnAnimDone. The first landing
 * releases the counter, and the last runs the callback and destroys the object.
 */
#include "economy/rewards/ClaimCoinAnimBase.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/device/VibrationManager.h"
#include "economy/counters/Tovu_CoinHud.h"
#include "economy/rewards/FlyCoin.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "platform/RandomSource.h"

using namespace engine;

namespace {

constexpr float LAUNCH_GAP = 0.07f;
/// How far a coin may burst from the start, either way.
constexpr int BURST_X = 100;
constexpr int BURST_Y = 60;
constexpr float FLIGHT_SECONDS = 0.45f;

}  // namespace

bool ClaimCoinAnimBase::Launch(int count, ObjectRef parent, Vec2 startPos, Callback callback) {
  _coinHud = GetCurCoinHud();
  if (!_coinHud) {
    _onAnimationCompleted = std::move(callback);
    Finish();
    return false;
  }
  // The icon's position is converted into the parent's space, the one startPos is given in.
  CoinsFly(count, parent, startPos, parent->ToLocal(_coinHud->GetIconPos()), std::move(callback));
  return true;
}

Task<> ClaimCoinAnimBase::CoinsFly(int count, ObjectRef parent, Vec2 startPos, Vec2 targetPos, Callback callback) {
  _parent = parent;
  _onAnimationCompleted = std::move(callback);
  // The count only sets how many coins are seen: 500 shows 8, 3 shows 3, and 0 or less shows none.
  const int showCount = std::min(MAX_COINS, count);
  if (showCount < 1 || !Templates::Exists(FlyCoin::PATH)) {
    // Whoever started the flight has stopped the counter, and relies on the first landing.
    OnUpdateCoin();
    co_return Finish();
  }

  PlayCoinShowAudio();
  for (int index = 1; index <= showCount; ++index) {
    // Not awaited, so the flights overlap. With eight coins the last starts after 7 x 0.07 = 0.49
    // s, while the first lands only at 0.81 s.
    CoinFly(index, showCount, startPos, targetPos);
    co_await Seconds(LAUNCH_GAP);
  }
  PlayCoinCollectAudio();
}

void ClaimCoinAnimBase::CoinFly(int index, int showCount, Vec2 startPos, Vec2 targetPos) {
  const ObjectRef coin = Templates::Instantiate(FlyCoin::PATH, _parent);
  coin->SetLocalPosition(Vec3(startPos, 0));
  coin->SetScale(0);
  const Vec2 burst{platform::Random().Range(-BURST_X, BURST_X), platform::Random().Range(-BURST_Y, BURST_Y)};

  // The burst inserted at 0 takes 0.3 s and ends within the 0.16 + 0.1 + 0.1 = 0.36 s of scaling,
  // so it does not fight the move to the counter that follows.
  Sequence(this)
      .Append(tween::Scale(coin, 1.2f, 0.16f))
      .Append(tween::Scale(coin, 0.9f, 0.1f))
      .Append(tween::Scale(coin, 1, 0.1f))
      .Append(tween::LocalMove(coin, Vec3(targetPos, 0), FLIGHT_SECONDS).SetEase(Ease::InQuad))
      .Join(tween::Scale(coin, 0.7f, FLIGHT_SECONDS).SetEase(Ease::InCubic))
      .Insert(0, tween::LocalMove(coin, Vec3(startPos + burst, 0), 0.3f))
      .OnComplete([this, coin, index, showCount] { OnAnimDone(coin, index, showCount); });
}

void ClaimCoinAnimBase::OnAnimDone(ObjectRef coin, int index, int showCount) {
  Managers::Vibration->PlayLight();
  if (coin) coin->Destroy();
  if (index == 1) {
    OnUpdateCoin();
    if (_coinHud) _coinHud->PlayShakeAnimation();
  }
  // The flights are equally long, so coins land in launch order and the highest index is the last.
  // A single coin is both first and last: the counter is released before the callback runs.
  if (index == showCount) Finish();
}

void ClaimCoinAnimBase::Finish() {
  if (_onAnimationCompleted) _onAnimationCompleted();
  if (_coinHud) _coinHud->StopShakeAnimation();
  Object()->Destroy();
}
