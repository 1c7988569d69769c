#pragma once

#include "engine/scene/Component.h"

class GameController;
class ToolCell;

/// Makes a tool button jump when the player seems to need it.
class ToolTipManager : public engine::Component {
 public:
  /// Seconds to the next hint tip after a match or a hint, and otherwise.
  static constexpr float HINT_USE_TIP_TIME_1 = 30;
  static constexpr float HINT_USE_TIP_TIME_2 = 20;
  static constexpr float MORETIME_USE_TIP_TIME = 20;

  /// Points at the more-time button, unless it did so a short while ago.
  void HandleMoreTimeTip();

 private:
  void OnStart() override;
  void OnUpdate() override;

  void HandleHintAndRefreshTip();
  void ResetHintIntervalTime() { _tipHintAndRefreshCountDown = HINT_USE_TIP_TIME_1; }
  void ResetMoreTimeIntervalTime();
  void ResetTips();
  /// A jump under way is left to finish.
  void CloseTip() { ResetTips(); }
  static void OpenTip(engine::Handle<ToolCell> tool);

  engine::Handle<GameController> _game;
  /// Each counts only while above 0.
  float _tipHintAndRefreshCountDown = 0;
  float _tipMoreTimeCountDown = 0;
};
