#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu {
class Tovu_CoinHud;
}

/// A handful of coins that burst from a point and fly to a coin counter. Only a show: they are granted already.
class ClaimCoinAnimBase : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr int MAX_COINS = 8;

  /// `startPos` is in the space of `parent`. Without a counter it calls back at once and gives none.
  template <class T>
  static engine::Handle<T> ShowAnim(int count, engine::ObjectRef parent, engine::Vec2 startPos, Callback callback) {
    const engine::Handle<T> anim = engine::SceneObject::Create("ClaimCoinAnim", parent)->Add<T>();
    return anim->Launch(count, parent, startPos, std::move(callback)) ? anim : nullptr;
  }

  void SetCoinHud(engine::Handle<Tovu::Tovu_CoinHud> coinHud) { _coinHud = coinHud; }
  /// Calls back when the last coin has landed, or at once when none can fly.
  engine::Task<> CoinsFly(int count, engine::ObjectRef parent, engine::Vec2 startPos, engine::Vec2 targetPos,
                          Callback callback);

 protected:
  virtual engine::Handle<Tovu::Tovu_CoinHud> GetCurCoinHud() const { return nullptr; }
  virtual void PlayCoinShowAudio() const {}
  virtual void PlayCoinCollectAudio() const {}
  /// When the first coin lands.
  virtual void OnUpdateCoin() const {}

 private:
  bool Launch(int count, engine::ObjectRef parent, engine::Vec2 startPos, Callback callback);
  /// `index` counts from 1.
  void CoinFly(int index, int showCount, engine::Vec2 startPos, engine::Vec2 targetPos);
  void OnAnimDone(engine::ObjectRef coin, int index, int showCount);
  void Finish();

  engine::ObjectRef _parent;
  Callback _onAnimationCompleted;
  engine::Handle<Tovu::Tovu_CoinHud> _coinHud;
};
