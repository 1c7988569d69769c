#pragma once

#include "economy/RewardItem.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
}

/// The lucky wheel. It is spun once, for free or for an ad, and hands its reward to the reward pop-up.
class SpinPanel : public engine::Component {
 public:
  static constexpr int SECTORS = 8;
  static constexpr int HINT_REWARD_VALUE = 1;
  static constexpr int MORETIME_REWARD_VALUE = 1;
  static constexpr int COIN_REWARD_VALUE = 5;

  /// The sectors count anticlockwise from the pointer.
  static RewardItem CalculateReward(int randomIndex);

  /// The wheel has stopped. Its reward is granted in the same frame.
  engine::Event<> OnSpinOver;

  /// Both end as the panel goes, and answer whether the wheel was spun. In the first it leaps out of the icon.
  engine::Task<bool> Show(engine::ObjectRef icon);
  engine::Task<bool> ShowByClick();

 private:
  enum class Choice { Open, Spin, Close };

  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void InitUI();
  void ResetDefaultShow(bool isShow);

  /// `leapFrom` is absent for a wheel that is simply there.
  engine::Task<bool> Run(engine::ObjectRef leapFrom);
  engine::Task<> LeapFrom(engine::ObjectRef icon);
  engine::Task<> ShowButtons(bool slideIn);
  /// Answers the sector that has stopped under the pointer.
  engine::Task<int> StartRotate();
  engine::Task<> GetReward(RewardItem item);
  void CloseUI();

  void OnClickSpin();
  void OnClickAdSpin();
  void OnClickClose() { Choose(Choice::Close); }
  /// Hurries the wheel, and silences it.
  void OnClickBgBtn();
  engine::Routine AudioFadeOut();
  /// Only the first choice counts.
  void Choose(Choice choice);

  engine::Curve curve;
  engine::ObjectRef _spinNode;
  engine::ObjectRef _spinMove;
  engine::Handle<engine::Button> _spinBtn;
  engine::Handle<engine::Button> _spinAdBtn;
  engine::Handle<engine::Button> _closeBtn;
  Choice _choice = Choice::Open;
  float _turnSpeed = 1;
};
