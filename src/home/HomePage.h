#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class BreathAnim;
class IHomeEventBase;
class LevelBadge;

/// The page between levels: the level badge, the counters, the play button and the events' icons.
class HomePage : public engine::Component {
 public:
  /// The page of the present visit. Absent outside the home scene.
  static engine::Handle<HomePage> Current();

  engine::ObjectRef Hud() const { return _hud; }
  engine::ObjectRef PlayBtn() const { return _playBtn; }
  /// The golden event first, then the others in the order of their turns.
  std::vector<engine::Handle<IHomeEventBase>> GetAllEvents() const;

  /// Shows the previous level on the badge, and moves the rest out for `PlayEnterAnim` to bring in.
  void Init();
  /// Moves the columns up into the golden bar's place.
  void NotShowGolden();
  engine::Task<> PlayEnterAnim();
  void PlayLevelLightAnimLoop();

  void SetBtnBreath(bool isBreath);
  /// For a panel that covers the page. `ContinuesPlayBtnBreath` restarts the breath only if this has stopped it.
  void PausePlayBtnBreath();
  void ContinuesPlayBtnBreath();
  /// For a tool that lands on the play button.
  void PlayBtnShakeAnimation();
  /// The same without sparks.
  void PunchPlayBtn();

  engine::Task<> ShowNoHeartPanel();
  /// Opens the developer panel.
  void OnCheat();

 private:
  void OnCreate() override;
  void OnSettingClicked();
  void OnPlayClicked();

  engine::ObjectRef _safeArea;
  engine::ObjectRef _hud;
  engine::ObjectRef _playBtn;
  engine::ObjectRef _topNode;
  engine::ObjectRef _leftNode;
  engine::ObjectRef _rightNode;
  engine::ObjectRef _bottomNode;
  engine::Handle<LevelBadge> _badge;
  engine::Handle<BreathAnim> _breath;
  bool _isPlayBtnBreath = false;
};
