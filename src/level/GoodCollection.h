#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "level/GameController.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The HUD's bar of golden goods: those matched with gold still on fly into it and are counted.
class GoodCollection : public engine::Component {
 public:
  /// The bar has made its entrance.
  engine::Event<> AnimFinishEvent;

  /// Starts the bar, if the level has golden goods.
  void CheckGoldenCollection();

 private:
  void InitCollection();
  engine::Task<> PlayAnim();
  void OnMatch(const GoodViews& roriv, engine::Vec3 pos);
  void OnCollect(int count, engine::Vec3 pos, int type);
  engine::Routine FlyRorivCor(int count, engine::Vec3 startPos);
  engine::Task<> FlyToken(engine::Vec3 start, float pace);
  void ShowProgress(float count);
  engine::Task<> OnClickTip();

  engine::ObjectRef _collectionSliderNode;
  engine::Handle<engine::Slider> _collectSlider;
  engine::Handle<engine::Text> _sliderText;
  engine::Handle<GameController> _gameController;
  /// The goods that have reached the bar, and those that the level holds. The board's own count does not wait.
  int _curProgress = 0;
  int _curDuration = 0;
  float _shownProgress = 0;
  engine::Tween _countUp;
};
