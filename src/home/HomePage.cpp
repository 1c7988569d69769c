/*
 * Holds the page's nodes and runs their motion during a visit. `OnCreate` finds the nodes that the
 * other methods rely on, `Init` moves the columns and the top out and hides the bottom, and
 * `PlayEnterAnim` starts the badge's animations and the page's clip on a fixed timetable. A tap on
 * the play button enters the game scene or, when there are not enough hearts, opens the panel for
 * that.
 */
#include "home/HomePage.h"

#include "Tovu/motion/BreathAnim.h"
#include "backend/analytics/AnalyticsManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "home/HomeController.h"
#include "home/LevelBadge.h"
#include "home/ScaleSteps.h"
#include "level_screens/fail/NoHeartPanel.h"

using namespace engine;

ENGINE_COMPONENT(HomePage);

namespace {

// `GetAllEvents` returns the events in this order, so moving a path changes an event's turn.
constexpr const char* EVENT_PATHS[] = {"TopNode/HomeEventCollection", "LeftNode/HomeEventStarBox",
                                       "RightNode/HomeEventSpin",     "RightNode/HomeEventShare",
                                       "LeftNode/HomeEventStreak",    "RightNode/HomeEventBlackFriday",
                                       "RightNode/HomeEventChristmas"};

// How far the groups wait outside the screen. The page's appear clip moves them back by as much.
constexpr float COLUMN_OFFSET = 240;
constexpr float TOP_OFFSET = 420;

constexpr float GOLDEN_BAR_HEIGHT = 150;

}  // namespace

Handle<HomePage> HomePage::Current() { return HomeController::Current ? HomeController::Current->HomePage : nullptr; }

void HomePage::OnCreate() {
  _safeArea = Find("SafeArea");
  _topNode = _safeArea->Find("TopNode");
  _leftNode = _safeArea->Find("LeftNode");
  _rightNode = _safeArea->Find("RightNode");
  _bottomNode = _safeArea->Find("BottomNode");
  _badge = _safeArea->Find<LevelBadge>("MidNode/Level");
  _hud = _topNode->Find("Hud");
  _playBtn = _bottomNode->Find("PlayBtn");
  _breath = _playBtn->Get<BreathAnim>();

  _hud->Find<Button>("Setting")->OnClick.Add(this, &HomePage::OnSettingClicked);
  _playBtn->Get<Button>()->OnClick.Add(this, &HomePage::OnPlayClicked);
  SetHeight(Find("Ad_Mask"), UiUtils::GetSafeBottom());
}

std::vector<Handle<IHomeEventBase>> HomePage::GetAllEvents() const {
  std::vector<Handle<IHomeEventBase>> events;
  for (const char* path : EVENT_PATHS) events.push_back(_safeArea->Find<IHomeEventBase>(path));
  return events;
}

// The shifts are relative, so a second call would push the groups twice as far: the left column by
// 480 instead of 240.
void HomePage::Init() {
  _badge->ShowPreviousLevel();
  _leftNode->AnchoredPosition.x -= COLUMN_OFFSET;
  _rightNode->AnchoredPosition.x += COLUMN_OFFSET;
  _topNode->AnchoredPosition.y += TOP_OFFSET;
  _bottomNode->Get<CanvasGroup>()->Alpha = 0;
}

void HomePage::NotShowGolden() {
  _leftNode->AnchoredPosition.y += GOLDEN_BAR_HEIGHT;
  _rightNode->AnchoredPosition.y += GOLDEN_BAR_HEIGHT;
}

Task<> HomePage::PlayEnterAnim() {
  co_await _badge->Appear();
  _badge->PlayLevelAnimation();
  co_await Seconds(0.18f);
  Get<Animation>()->Play();
  co_await Seconds(0.24f);
  // Starts 0.42 s into the medal's leap. The badge swaps its number 0.05 s later, at 0.47 s, while
  // the number is faded out; it starts to return at 0.5 s. Changing one of these waits can make
  // the swap visible.
  _badge->PlayLevelRankAnimation();
  co_await Seconds(0.15f);
  // Not awaited, so the entrance can end while the sweep still waits for the medal.
  _badge->QueueSweep();
}

void HomePage::PlayLevelLightAnimLoop() { _badge->SweepForever(); }

void HomePage::SetBtnBreath(bool isBreath) {
  if (isBreath) {
    _breath->Play(1.3f, 3);
  } else {
    _breath->Stop();
  }
}

void HomePage::PausePlayBtnBreath() {
  // A second panel over the first finds the button still, and must not forget that it was breathing.
  _isPlayBtnBreath = _isPlayBtnBreath || _breath->IsPlaying();
  SetBtnBreath(false);
}

void HomePage::ContinuesPlayBtnBreath() {
  // The flag is cleared as it is read, so a call without a pause before it changes nothing.
  if (std::exchange(_isPlayBtnBreath, false)) SetBtnBreath(true);
}

void HomePage::PlayBtnShakeAnimation() {
  _bottomNode->Find<ParticleSystem>("BtnSparks")->Play();
  PunchPlayBtn();
}

// Takes 0.22 s in all. The last step must be 1, or the button would keep a wrong size.
void HomePage::PunchPlayBtn() { ScaleThrough(_playBtn, {{0.9f, 0.05f}, {1.07f, 0.1f}, {1, 0.07f}}); }

void HomePage::OnPlayClicked() {
  GameUtils::PlayClickVibrate(5);
  if (!Managers::Heart->IsHeartEnough()) {
    ShowNoHeartPanel();
    // Leaves before the event is logged, so a tap without enough hearts is not counted.
    return;
  }
  Managers::Analytics->LogEvent("Game_finish_next");
  ZezozUdozuDivovar::EnterGameScene();
}

Task<> HomePage::ShowNoHeartPanel() {
  co_await Seconds(0.1f);
  const auto panel =
      co_await AddressableUtils::Open<NoHeartPanel>(ResourceUtils::NO_HEART_PANEL, HomeController::GetUIParent());
  panel->ShowCloseButton();
}

void HomePage::OnSettingClicked() { GameUtils::ShowSettingPanel(HomeController::GetUIParent()); }

void HomePage::OnCheat() { AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::CHEAT_PANEL, Object()); }
