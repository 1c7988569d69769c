#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/FailReason.h"
#include "board/GoodData.h"
#include "board/ToolType.h"
#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "level_screens/LevelRewards.h"

namespace engine {
class Camera;
}
class GameCreator;
class GameData;
class GoodCollection;
class GoodScript;
class GuideManager;
class PuzzleResolver;
class ShelfScript;
class ToolCell;
class ToolTipManager;
class UiCanvasScript;
struct LevelParts;

using GoodView = engine::Handle<GoodScript>;
using GoodViews = std::vector<GoodView>;
using ShelfView = engine::Handle<ShelfScript>;

/// Runs the level being played, and is what the HUD, the panels and the tutorials talk to.
///
/// It holds the board and its views, opens the level and keeps the clock. Touches, matches, tools and the level's end
/// each have a class in level/play; all that they start ends with the controller.
class GameController : public engine::Component {
 public:
  /// Depths: of a held good, and of the two rows from their shelf.
  static constexpr float SELECTED_Z = -6.0f;
  static constexpr float FRONT_Z = -4.2f;
  static constexpr float BACK_Z = -1.8f;

  /// Absent outside the level scene.
  static inline engine::Handle<GameController> Current;

  GameController();
  ~GameController() override;

  /// This scene's board. It stays valid after `GameData::ClearCurrent`, when `GameData::Current` is the next one.
  std::shared_ptr<GameData> Data;
  engine::ObjectRef GameRoot;
  /// The parent of the shelves, and of a good while it is dragged.
  engine::ObjectRef ColsetRoot;
  engine::ObjectRef PoolNode;
  engine::Handle<::GameCreator> GameCreator;
  engine::Handle<GoodCollection> GoldenCollection;

  /// A moved good has landed.
  engine::Event<> GoodMoveEvent;
  /// The removed goods, which still exist, and their shelf's position; zero for a hint.
  engine::Event<const GoodViews&, engine::Vec3> MatchEvent;
  engine::Event<> HintUseEvent, MoreTimeUseEvent, RefreshUseEvent;
  /// A tool's button was accepted, whether or not the tool is in stock.
  engine::Event<> HintClickEvent, RefreshClickEvent, MoreTimeClickEvent;
  /// The opening is over and the clock is about to start.
  engine::Event<> BoosterAnimFinishEvent;

  /// Frozen seconds, which the clock uses up first.
  int ExTime = 0;
  /// The level's index when it started.
  int CurLevel = 0;
  /// What the buy panel offers.
  ToolType BuyToolType = ToolType::Hint;
  /// In the order they were registered, not by slot.
  GoodViews FrontRoriv, BackRoriv;
  std::map<int, ShelfView> Shelfs;
  std::vector<int> LockedShelfs;
  /// Stops the clock, and leaves only the goods on the layer "Top" to be picked.
  bool IsGuideing = false;
  std::unique_ptr<PuzzleResolver> Resolver;
  /// Whether the win-streak window was open when the level started.
  bool RecordStreakOpen = false;

  // State.

  /// Whether the player has picked a good since the start or the last revive.
  bool IsStart() const;
  /// Whether the level is won.
  bool IsGmaOver() const;
  bool IsGameFail() const;
  /// Whether the opening is over.
  bool IsTimeStart() const { return _timeStart; }
  /// Whether a pop-up holds the level still.
  static bool IsPanelShowing();
  int Combo() const;
  /// Seconds until the combo breaks.
  float ComboTime() const;
  int GetComboInterval() const;
  /// Null for an index up to 0.
  engine::SpriteRef GetComboImg(int index) const;
  engine::Handle<engine::Camera> MainCamera() const { return _mainCamera; }
  engine::ObjectRef TopCamera() const { return _topCamera; }
  /// The parent of the level's pop-ups.
  engine::ObjectRef UICanvas() const { return _canvas; }
  engine::Handle<UiCanvasScript> UIScript() const { return _canvasSc; }
  LevelParts& Parts() const { return *_parts; }

  // The views.

  void AddShelf(int pos, ShelfView shelf) { Shelfs.emplace(pos, shelf); }
  void AddLockShelf(int shelfIndex) { LockedShelfs.push_back(shelfIndex); }
  void AddFrontRoriv(GoodView good) { FrontRoriv.push_back(good); }
  void AddBackRoriv(GoodView good) { BackRoriv.push_back(good); }
  int GetAllShowRoriv() const { return static_cast<int>(FrontRoriv.size() + BackRoriv.size()); }
  /// The view of that very record, if there is one.
  GoodView FindRorivByData(const GoodPtr& good, bool isFront) const;
  /// At most three views of a shelf, front row first. A negative type stands for any.
  GoodViews GetShelfRoriv(int index, bool hasFront, bool hasBack, int type) const;
  /// Takes a view out of play, once the board has removed its record. The caller destroys it.
  void RemoveRoriv(GoodView good);
  void DestroyAllRoriv();
  bool IsLockedShelf(int index) const;
  /// Whether the shelf's front row shows three of the type.
  bool CanPreMatch(int type, int shelfIndex) const;
  /// Darkens a good of a back row, or brightens it again.
  static void SetGray(GoodView good, bool isGray);
  /// Slides the view to where its record stands.
  void MoveGoodToShelf(GoodView good);
  /// Puts it there at once, with a hop.
  void JumpGoodToShelf(GoodView good);

  // Positions, in the world.

  engine::Vec3 GetGoodPosition(int shelfIndex, int slot, bool isFront) const;
  static engine::Vec3 GetGoodPosition(engine::Vec3 shelfPos, int slot, bool isFront);
  /// Takes no account of a belt's wrapping round.
  engine::Vec3 GetShelfFuturePos(int shelfIndex, float time) const;
  /// The shelves in rows, the top row first.
  std::vector<std::vector<ShelfView>> GetSortShelfByHeight() const;
  /// Where the HUD's clock is seen.
  engine::Vec3 GetTimerPos() const;

  // Tools and boosters.

  bool CanUseTool() const;
  void UseHint();
  void UseRefresh();
  void UseMoreTime();
  bool IsHintUnlock() const;
  bool IsMoreTimeUnlock() const;
  bool IsRefreshUnlock() const;
  engine::Handle<ToolCell> GetHintBtn() const;
  engine::Handle<ToolCell> GetRefreshBtn() const;
  engine::Handle<ToolCell> GetMoreTimeBtn() const;
  engine::ObjectRef GetToolsNode() const;
  void UpdateTools();
  void ShowBuyToolAnim(ToolType type, engine::Vec3 position, std::function<void()> callback = {});
  /// `isLily` picks the win streak's look; `onlyOne` centres a booster that plays without the other.
  void PlayBoosterRocketAnim(int count, bool isLily, bool onlyOne);
  void PlayBoosterClockAnim(int seconds, bool isLily, bool onlyOne);
  /// Silences the frozen clock.
  void StopSpecialAudios();

  // The level's end, and its pop-ups.

  /// Clears the sets of one shelf, or of all for -1, and says whether there was one.
  bool CheckMatch(int shelfIndex, bool isMove);
  void CheckGameOver();
  /// The win.
  void GameOver();
  void GameFail(FailReason reason);
  void Revive();
  void Replay();
  void ReplayWidthAd();
  void PlayNext();
  /// What the win paid, for the level-complete panel to show, once.
  std::optional<LevelRewards::WinPay> TakeWinPay();
  void OnPauseClick();
  void OnSettingClick();
  void HideUI();
  engine::Task<> ShowNoHeartPanel();
  /// Opens a pop-up a moment later, so that its button is seen to spring back. A second tap meanwhile opens nothing.
  engine::Task<> ShowPanelSoon(std::string key);
  /// Logs an event with the level's figures.
  void LogEvent(const std::string& name) const;

  // For developers.

  /// Lets the auto-player take over.
  void StartAI();
  void CheatWin();
  engine::Task<> ShowCheatPanel();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Task<> PlayMusicSoon();
  void InitGuide();
  void InitToolTip();
  void OnLoadFinished();
  /// The opening: whatever the player sees before the clock starts.
  engine::Task<> TryShowPushAndBoosterPanel();
  void InitGoldenCollection();
  void UpdateClock();
  engine::Task<> ShowPausePanel();
  engine::Task<> OpenAfterPause(std::string key);

  std::unique_ptr<LevelParts> _parts;
  engine::Handle<UiCanvasScript> _canvasSc;
  engine::ObjectRef _canvas;
  engine::Handle<engine::Camera> _mainCamera;
  engine::ObjectRef _topCamera;
  engine::Handle<GuideManager> _guideMgr;
  engine::Handle<ToolTipManager> _toolTipMgr;
  engine::Task<> _panelOpening;
  /// The time since the clock's last tick.
  float _tempTime = 0;
  bool _timeStart = false;
};
