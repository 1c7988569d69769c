#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

/// The cover between two scenes, with a round hole that closes and opens.
class LoadScenePanel : public engine::Component {
 public:
  static constexpr float TRANSITION_DURATION = 0.3f;
  /// From the start of the closing to the load.
  static constexpr float ShrinkMaskDuration = 0.85f;
  static constexpr float LOGO_TRANSITION_DURATION = 0.2f;
  static constexpr int SHOW_TOOL_TIP_LEVEL = 7;
  /// Where a cover with loading tips keeps their pictures.
  static constexpr std::array showItems = {"LoadCarSkeleton/SafeArea/Match_3", "LoadCarSkeleton/SafeArea/Watch_2",
                                           "LoadCarSkeleton/SafeArea/Empty", "LoadCarSkeleton/SafeArea/Freeze",
                                           "LoadCarSkeleton/SafeArea/Hint"};

  /// The cover created last.
  static inline engine::Handle<LoadScenePanel> Current;

  static bool NeedShowToolTip();
  /// The hole's scale at which it uncovers the whole screen.
  static float MaskSize();

  void PlayShrinkMaskAnim();
  engine::Task<> PlayEnlargeMaskAnim(bool destroyAfterComplete);

 private:
  void OnCreate() override;
  void OnStart() override;

  /// Gives the hole the size that `MaskSize` counts on, whatever the canvas's scale.
  engine::ObjectRef FitHole();

  engine::Sequence _sequenceShrink;
};
