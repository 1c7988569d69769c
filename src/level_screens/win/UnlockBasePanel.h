#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "level_screens/win/UnlockPanel.h"

/// Presents golden or secret goods: stage 1 announces them, and stage 2 explains them.
class UnlockBasePanel : public UnlockPanel {
 public:
  /// Shows stage 1. Without a callback, a tap then goes on to the next level.
  void ShowAllTips(std::function<void()> finishCallback = {});
  /// The same with stage 2.
  void ShowTip2(std::function<void()> finishCallback);
  /// From stage 1 to stage 2.
  void GoNext();

 private:
  void OnCreate() override;

  void Begin(std::function<void()> finishCallback);
  engine::Task<> PlayStage1Anim();
  engine::Task<> PlayStage1WordAnim();
  engine::Task<> PlayStage2Anim();
  void OfferFinish(engine::ObjectRef stageButton);
  void GoFinish();

  engine::ObjectRef _stage1, _stage2;
  std::function<void()> _finishCallback;
};
