// The controller's life: its start, the opening and the frame loop.

#include "level/GameController.h"

#include "Tovu/panels/Panel.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "ads/AdManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "board/PuzzleResolver.h"
#include "core/ScreenHelpers.h"
#include "core/audio/BgmSource.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "home/events/streak/HomeEventStreak.h"
#include "level/GameCreator.h"
#include "level/GoodCollection.h"
#include "level/play/LevelEvents.h"
#include "level/play/LevelParts.h"
#include "level_screens/ToolManager.h"
#include "level_screens/guide/GuideManager.h"
#include "level_screens/hud/ToolTipManager.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "settings/guides/PushGuideDialog.h"

using namespace engine;

ENGINE_COMPONENT(GameController);

namespace {

constexpr float MUSIC_DELAY = 1.5f;
/// With so few seconds left the player is reminded of the tool that gives more.
constexpr int LOW_TIME = 60;

}  // namespace

// The parts receive the controller before OnCreate has found the scene's objects, so their
// constructors cannot count on those fields.
GameController::GameController() : _parts(std::make_unique<LevelParts>(*this)) {}

// Defined here because the header only declares LevelParts and PuzzleResolver, and a unique_ptr
// needs the whole type to delete its object.
GameController::~GameController() = default;

void GameController::OnCreate() {
  Current = this;
  _mainCamera = Camera::Main();
  _topCamera = Scene::Find("TopCamera");
  _canvas = Scene::Find("UICanvas");
  _canvasSc = _canvas->Get<UiCanvasScript>();
  GameRoot = Scene::Find("GameRoot");
  PoolNode = GameRoot->Find("PoolNode");
  ColsetRoot = GameRoot->Find("ClosetRoot");
  GameCreator = GameRoot->Get<::GameCreator>();
}

void GameController::OnStart() {
  UserDataManager& user = *Managers::UserData;
  Data = GameData::Current();
  CurLevel = user.CurrentPuzzleIndex();
  GoldenCollection = _canvas->Find<GoodCollection>("GoodCollection");
  _parts->Belts.SetSpeed(GameUtils::GetMoveShelfSpeed());
  PlayMusicSoon();
  InitGuide();
  InitToolTip();
  GameCreator->CreateSceneObject(Data);
  GameCreator->InitLoadFinishEvent.Add(this, &GameController::OnLoadFinished);
  if (CurLevel == 0) _canvasSc->MaskHudBtn();
  _parts->Ads.InitAdBreak();
  // Noted once, at the start. HomeEventStreak::OnFinishLevel needs this and a window that is open
  // at the win, so a level begun at 15:59 and won at 16:05 does not count.
  RecordStreakOpen = HomeEventStreak::IsOpen();
  user.SetPlayCurrentLevelCount(user.PlayCurrentLevelCount() + 1);
  Managers::Ads->ShowBanner();
  LogEvent("Game_enter");
  _canvasSc->InitCanvas(this);
}

void GameController::OnDestroy() {
  // If another controller has already taken Current, this one must not clear it.
  if (Current.Get() == this) Current = nullptr;
}

Task<> GameController::PlayMusicSoon() {
  co_await Seconds(MUSIC_DELAY);
  // Looked up after the pause, as the source may be absent by then.
  if (BgmSource::Current) BgmSource::Current->Play();
}

void GameController::InitGuide() {
  if (GuideManager::IsNeedGuide() == GuideType::NoGuide) return;
  _guideMgr = SceneObject::Create("GuideManager", Object())->Add<GuideManager>();
  GameCreator->InitLoadFinishEvent.Add(_guideMgr.Get(), &GuideManager::StartGuide);
}

void GameController::InitToolTip() {
  if (GameUtils::IsNeedToolGuide())
    _toolTipMgr = SceneObject::Create("ToolTipManager", Object())->Add<ToolTipManager>();
}

void GameController::OnLoadFinished() {
  tween::Delay(this, 0.3f, [this] {
    // Sets that already lie on the board are cleared before the check for the level's end looks at
    // it.
    CheckMatch(GameData::ALL_SHELVES, false);
    CheckGameOver();
  });
  Managers::Heart->UpdateHeart();
  // Not awaited: the opening goes on by itself over many frames.
  TryShowPushAndBoosterPanel();
}

Task<> GameController::TryShowPushAndBoosterPanel() {
  if (PushGuideDialog::IsPushGuideDialogShouldShow() && Managers::UserData->FinishPuzzleCountToday() > 0) {
    const auto dialog = co_await PushGuideDialog::Show(_canvas);
    // The handle turns false when the dialog is destroyed, so this waits until the player has
    // closed it. The booster panel below is waited for in the same way.
    co_await Until([&] { return !dialog; });
  }

  ToolManager& tools = *Managers::ToolMgr;
  if (tools.IsBoosterEnable() && tools.NeedShowBoosterAnim) {
    if (tools.NeedShowBoosterPanel) {
      const ObjectRef panel = co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::BOOSTER_PANEL, _canvas);
      co_await Until([&] { return !panel; });
    }
    co_await _canvasSc->PlayBoosterAnim();
  }
  if (GameUtils::IsSoldOutLevel()) co_await _canvasSc->ShowSoldOutTip();

  BoosterAnimFinishEvent();
  // Both flags are put back to true, so switching them off skips the booster's show for one
  // opening only.
  tools.NeedShowBoosterAnim = true;
  tools.NeedShowBoosterPanel = true;
  // Until this is set OnUpdate returns at once, so touches, belts and clock all stand still during
  // the opening, and OnPauseClick does nothing.
  _timeStart = true;
  InitGoldenCollection();
}

void GameController::InitGoldenCollection() { GoldenCollection->CheckGoldenCollection(); }

bool GameController::IsPanelShowing() { return Panel::ShowingCount > 0 || Tovu::Tovu_Panel::ShowingCount > 0; }

void GameController::OnUpdate() {
  // A pop-up stops the whole frame, and with it the level's time, the combo and the belts.
  if (!_timeStart || IsPanelShowing() || IsGmaOver()) return;
  Data->Duration += Time::Delta;
  Data->AdBreakDuration += Time::Delta;
  _parts->Touch.HandleTouchEvent();
  _parts->Combo.Update();
  // The win is tested again because the touch handled above may have ended the level in this very
  // frame. After a failure or during a guide the clock and the tips rest, while the belts and the
  // tools' cool-down go on.
  if (!IsGameFail() && !IsGuideing && !IsGmaOver()) {
    UpdateClock();
    _parts->Tips.Update();
  }
  _parts->Belts.UpdateMoveShelf();
  _parts->Tools.CoolDown();
}

// The frame of a tick does not count towards the next one.
void GameController::UpdateClock() {
  if (_tempTime < 1) {
    _tempTime += Time::Delta;
    return;
  }
  _tempTime = 0;
  // With 10 frozen seconds the next ten ticks leave LeftTime alone, and the eleventh takes its
  // first second.
  if (ExTime > 0) {
    --ExTime;
  } else {
    Data->DescTime(1);
  }
  _canvasSc->UpdateTime();
  if (Data->LeftTime <= 0) GameFail(FailReason::NoTime);
  // The tip manager exists only if OnStart found the tool guide needed, hence the null test. From
  // 60 seconds down it is called at each tick, not once.
  if (Data->LeftTime <= LOW_TIME && _toolTipMgr) _toolTipMgr->HandleMoreTimeTip();
}

void GameController::LogEvent(const std::string& name) const { LevelEvents::LogEvent(*this, name); }

Task<> GameController::ShowPanelSoon(std::string key) {
  // While an opening runs, a further call gets the same task and its own key is dropped, so two
  // different buttons tapped in quick succession open the first one's pop-up.
  if (!_panelOpening.IsRunning()) _panelOpening = OpenAfterPause(std::move(key));
  return _panelOpening;
}

Task<> GameController::OpenAfterPause(std::string key) {
  co_await Seconds(0.1f);
  // The load belongs to the task too, so further taps are held off until the pop-up is loaded, not
  // just for the 0.1 seconds.
  co_await AddressableUtils::AsyncLoadAsSceneObject(key, _canvas);
}

Task<> GameController::ShowNoHeartPanel() { return ShowPanelSoon(ResourceUtils::NO_HEART_PANEL); }

Task<> GameController::ShowCheatPanel() { return ShowPanelSoon(ResourceUtils::CHEAT_PANEL); }

Task<> GameController::ShowPausePanel() { return ShowPanelSoon(ResourceUtils::PAUSE_PANEL); }

void GameController::OnPauseClick() {
  // No pausing during the opening or after the level's end. The settings are refused only after a
  // win.
  if (_timeStart && !IsGmaOver() && !IsGameFail()) ShowPausePanel();
}

void GameController::OnSettingClick() {
  if (!IsGmaOver()) GameUtils::ShowSettingPanel(_canvas);
}
