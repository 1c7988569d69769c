#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Announces an ad in the middle of a level, and pays a little for it, shown or not.
class AdBreakPanel : public engine::Component {
 public:
  static constexpr int REWARD_COINS = 2;

 private:
  void OnCreate() override;
  engine::Task<> OnOkBtnClicked();
  static void ClaimReward(engine::ObjectRef coin);
};
