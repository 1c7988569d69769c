#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

enum class EnterAnimType { None = 0, FadeIn = 1, ZoomIn = 2, ElasticIn = 3 };
enum class ExitAnimType { None = 0, FadeOut = 1, ShrinkOut = 2 };

/// Animates a game pop-up in and out, keeps its "SafeArea" clear of notch and banner, and counts it while it is active.
/// What the pop-up does lives in a second component of the same object. Zooming and shrinking act on the first child.
class Panel : public engine::Component {
 public:
  /// The active pop-ups, leaving ones included. A level stands still while there is one.
  static inline int ShowingCount = 0;

  /// The one way to close a pop-up. Does nothing for an absent object or one without a `Panel`.
  static void DestroyPanel(engine::ObjectRef obj);

  std::vector<EnterAnimType> DefaultEnterAnimTypes;
  /// The first of them to end destroys the pop-up. With none it goes at once.
  std::vector<ExitAnimType> DefaultExitAnimTypes;
  float AnimationDuration = 0.2f;
  bool IsAutoSetSafeArea = true;
  /// Also runs when a scene change takes the pop-up.
  std::function<void()> OnDestoryed;

  /// Whether the pop-up has been told to close.
  bool IsClosing() const { return _closing; }
  /// Gives the pop-up a canvas of its own with this sorting order.
  void SetOrder(int order);
  void SetNotchPos();

  void PlayEnterPanelAnim();
  void PlayFadeInAnim();
  void PlayZoomInAnim();
  void PlayElasticInAnim();
  void PlayExitAnim();
  void PlayExitAnimOf(ExitAnimType type);
  void PlayFadeOutAnim();
  void PlayShrinkOutAnim();

 private:
  void Bind(engine::Fields& fields) override;
  void OnEnable() override { ++ShowingCount; }
  void OnDisable() override { --ShowingCount; }
  void OnStart() override;
  void OnDestroy() override;

  void PlayEnterAnimOf(EnterAnimType type);
  engine::Task<> CheckUiRtl();

  bool _closing = false;
};
