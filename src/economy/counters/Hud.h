#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class CoinHud;
class HeartHud;

enum class HudType { Heart = 0, Coin = 1, Star = 2 };

/// The top bar, with the counters of lives, coins and stars. Its template is `ResourceUtils::HUD`.
class Hud : public engine::Component {
 public:
  /// The one created last.
  static inline engine::Handle<Hud> Current;

  /// Slides a bar in from above, unless there is one.
  static engine::Task<engine::Handle<Hud>> FadeIn(engine::ObjectRef parent);
  /// Slides the bar out and destroys it.
  static engine::Task<> FadeOut();

  /// Throws for `Star`. Both shakes bring their sparks, whatever `spark` says.
  void PlayHudShake(HudType type, bool spark);

 private:
  void OnCreate() override;
  engine::Task<> FadeInAnim();
  engine::Task<> FadeOutAnim();
  engine::Task<> Slide(float alpha, float rise);

  engine::Handle<HeartHud> _heartHud;
  engine::Handle<CoinHud> _coinHud;
};
