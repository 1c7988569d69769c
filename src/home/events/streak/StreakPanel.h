#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The day's win streak: a bar with four chests, the time left, and a button that starts the next level.
class StreakPanel : public engine::Component {
 public:
  static constexpr float PROGRESS_START_POS = -255;
  static constexpr float PROGRESS_ALL_LENGTH = 510;

  /// The callback runs when the panel closes without starting a level.
  static engine::Task<engine::Handle<StreakPanel>> Show(engine::ObjectRef parent, bool noCloseBtn,
                                                        std::function<void()> closeCallback = {});
  /// Where on the bar that many wins lie.
  static float CalculatePosX(int count);

  /// The window has closed under the panel.
  void OnEventClose();
  void MaskCloseBtn();

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitRewards();
  void InitProgress();
  engine::Routine UpdateCountdown();
  void OnClickClose();
  void OnClickTip();
  void OnClickContinue();

  engine::ObjectRef _popupsNode;
  std::function<void()> _closeCallback;
};
