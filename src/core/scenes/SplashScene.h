#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}

/// The first screen. It waits for the managers, records the launch, and covers the first scene until that is ready.
class SplashScene : public engine::Component {
 public:
  /// The least time on screen, in real seconds.
  static constexpr float MIN_LOAD_DURATION = 2.0f;

  /// Records this launch, and eases the levels after a new day or a long absence.
  static void SetLoginTime();
  /// A player who has not finished the first level goes straight to it.
  static bool IsShowHome();
  static engine::Task<> LoadHomeScene();
  static engine::Task<> LoadGameScene();

  void UpdateUI();
  engine::Task<> FadeOutLoadingAnimation();
  void OnClickTermButton();
  void OnClickPrivacyButton();
  void ShowPrivacyDialog() {}
  void RequestAttPermission() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  engine::Routine Run();
  static engine::Task<> WaitForConsent();
  /// The switcher logs why it failed.
  static engine::Task<bool> TryEnterFirstScene();

  engine::ObjectRef _term;
  engine::ObjectRef _privacy;
  engine::Handle<engine::Text> _animText;
  /// The number of dots shown next.
  int _animStage = 1;
  float _timer = 0;
};
