#pragma once

#include <functional>

#include "engine/scene/Component.h"

class GameController;
class HandCom;

/// Tells a player who has no move left to use a hint or a refresh. It is no panel, so the board still takes touches.
class StuckToolTip : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool IsShowing() const { return _isShowing; }
  /// `finishCallback` runs when one of the two tools is used, and `closeCallback` when the player closes the tip.
  void ShowTip(Action finishCallback, Action closeCallback);
  /// Closes the tip without either callback.
  void OnClose();

 private:
  void OnCreate() override;

  void ListenToTools();
  void LightTools(bool isOn);
  void OnClickClose();
  void OnFinish();

  engine::Handle<GameController> _game;
  engine::Handle<HandCom> _handCom;
  Action _finishCallback, _closeCallback;
  /// The tool row's place among the canvas's children.
  int _toolRowIndex = 0;
  bool _isShowing = false;
};
