#pragma once

#include <functional>
#include <string>

#include "board/ToolType.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

class GameController;
class GameObjPool;
class ShelfScript;
class StuckToolTip;
class ToolCell;

/// Everything on a level's screen that is not the board. It keeps no game state: the level controller drives it.
/// The tool row is in UiCanvasTools.cpp, and what flies and counts up in UiCanvasEffects.cpp.
class UiCanvasScript : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// Gates the pause and tool buttons.
  bool CanTouch = true;
  /// The parent of the level's pooled canvas effects.
  engine::ObjectRef PoolNode;

  /// "01:05"
  static std::string GetFormatTime(float seconds);

  engine::ObjectRef ToolsNode() const { return _toolNode; }
  engine::Handle<ToolCell> HintBtn() const { return _toolHint; }
  engine::Handle<ToolCell> MoreTimeBtn() const { return _toolMoreTime; }
  engine::Handle<ToolCell> RefreshBtn() const { return _toolRefresh; }
  /// The object of the bar that collects golden goods.
  engine::ObjectRef RorivCollection() const { return _rorivCollection; }
  engine::ObjectRef GetTimerBg() const { return _hud->Find("Time"); }
  engine::Vec3 GetAddTimeTargetPos() const { return GetTimerBg()->Position(); }

  void InitCanvas(engine::Handle<GameController> game);
  /// Hides the pause button.
  void MaskHudBtn();
  /// After a win. From here on `GameData::StarNum` holds every star of the level.
  void HideUI();
  void OnClickPause();
  void ShowStuckTip(Action finishCallback, Action closeCallback);

  // The clock and the counters.

  /// At each tick of the level clock, frozen or not.
  void UpdateTime();
  void RefreshTime();
  void ShowIceNode(bool isShow);
  void UpdateRorivCount();
  void UpdateCombo(bool showAnim, engine::Handle<ShelfScript> shelfScript);
  /// Adds to the level's stars.
  void UpdateStarValue(int value);
  void ShowStarBtnAnim();

  // The tool row.

  void UpdateTools();
  void OnClickTool(ToolType type);
  /// Flies a bought tool from a point of the canvas to its button. Does nothing at all for a booster.
  void ShowBuyToolAnim(ToolType type, engine::Vec3 pos, Action callback);
  void PlayShowToolAnim(bool isShow);
  void UseHintBtnAnim();
  engine::Task<> UseRefreshBtnAnim();
  engine::Task<> UseMoreTimeBtnAnim();
  /// Lift a tool's button while the tool works, and set it down again.
  engine::Task<> ToolUseBtnAnim(engine::Handle<ToolCell> toolCell);
  engine::Task<> ToolUseOverBtnAnim(engine::Handle<ToolCell> toolCell);
  void ResetRefreshBtnState();

  // Effects.

  /// Spends the selected boosters and plays them, with those of the win streak.
  engine::Task<> PlayBoosterAnim();
  engine::Task<> ShowSoldOutTip();
  engine::Task<> AddClockTime(int addTime);
  engine::Task<> PlayReviveAddTime();
  engine::Task<> UpdateGameRoriv();
  /// Counts stars as earned before they are seen to fly, so that a win in the meantime has them.
  void OweStars(int count) { _starsInFlight += count; }
  /// Lets stars that are owed already fly from a point of the board.
  engine::Routine FlyStarsCor(int count, engine::Vec3 startPos);
  /// Turns the time left into stars.
  void FlyTimeStar();
  /// Credits at once the stars that are still in the air. They land with nothing.
  void LandAllStars() { LandStars(_starsInFlight); }
  /// Every star of the level, those still in the air included.
  int StarsWon() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowDifficulty();
  void FitAboveBanner();
  void ShowTime(int seconds);
  void ShowRorivCount(int cleared);
  int TotalRoriv() const;
  int ClearedRoriv() const;
  void ShowComboBadge(int combo, engine::Handle<ShelfScript> shelf);
  void StopFreezeSound();

  engine::Task<> PlayShowBoosterMaskAnim();
  engine::Task<> CountClockUp(std::string effectKey);
  engine::Tween IncreaseTimeTo(int num, float duration, Action callback = {});
  engine::Tween IncreaseRorivTo(int num, float duration, Action callback = {});
  engine::Handle<GameObjPool> StarPool() const;
  void FlyMatchStar(engine::ObjectRef star, engine::Vec3 start, float duration, int worth);
  engine::Task<> FlyOneTimeStar(int index, int worth, bool isLast);
  void LandStars(int count);

  engine::ObjectRef _hud;
  engine::ObjectRef _starBtn;
  engine::ObjectRef _starIcon;
  engine::Handle<engine::Text> _starLabel;
  engine::ObjectRef _levelText;
  engine::Handle<engine::CanvasGroup> _comboProgress;
  engine::ObjectRef _comboLabel;
  engine::Handle<engine::Slider> _comboSlider;
  engine::Handle<engine::Text> _goodCountText;
  engine::Handle<engine::Slider> _rorivCountSlider;
  engine::Handle<engine::Text> _timeCom;
  engine::Handle<engine::CanvasGroup> _IceNodeCanvas;
  engine::Handle<engine::CanvasGroup> _timeIce;
  engine::Handle<engine::CanvasGroup> _boosterMask;
  engine::ObjectRef _rorivCollection;
  engine::ObjectRef _toolNode;
  engine::Handle<ToolCell> _toolHint, _toolMoreTime, _toolRefresh;
  engine::Handle<StuckToolTip> _stuck;
  engine::Handle<GameController> _game;

  engine::Tween _numTween, _rorivTween, _comboFade;
  /// What the count-up of the clock shows just now.
  int _lastTime = 0;
  /// Earned, and not yet in `GameData::StarNum`.
  int _starsInFlight = 0;
  bool _isIceNodeShowing = false;
};
