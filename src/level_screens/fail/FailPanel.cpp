/*
 * Sets up the first revive offer, with a later close button and a quicker peek fade than the
 * defaults. Refusing it opens the second offer and gives nothing up yet.
 */
#include "level_screens/fail/FailPanel.h"

#include "ads/AdUnit.h"
#include "core/ScreenHelpers.h"
#include "engine/tween/Tweens.h"
#include "level/GameController.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

ENGINE_COMPONENT(FailPanel);

FailPanel::FailPanel()
    : RevivePanel({.Placement = AdUnit::PuzzleRevive,
                   .ShowEvent = "Game_failed_dialog_show",
                   .CloseEvent = "Game_failed_dialog_close",
                   .CloseDelay = 1,
                   .PeekFadeSeconds = 0.2f}) {}

void FailPanel::ShowTips() { Part(IsTimeUp() ? "BgTips/TimeUpTips" : "BgTips/NoMoreSpaceTips")->SetActive(true); }

void FailPanel::OnRefused() { HandOver(ResourceUtils::FAIL_CONFIRM_PANEL, 0, 0.1f); }

// Runs before the revival, while the time left still tells why the level was lost.
void FailPanel::BeforeRevive() {
  if (IsTimeUp()) PlayFlyClockAnim();
}

// The clock hangs under the HUD, and the callbacks hold handles to the HUD and the clock instead
// of the panel, so the flight goes on after the panel closes. It pops up within 0.35 seconds,
// rests, then shrinks as it flies; the HUD's own animation starts on landing.
Task<> FailPanel::PlayFlyClockAnim() {
  const Handle<UiCanvasScript> hud = GameController::Current->UIScript();
  const ObjectRef clock =
      co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::FLY_REVIVE_CLOCK, hud->Object());
  clock->AnchoredPosition.y += 100;
  clock->SetScale(0);
  Sequence(clock)
      .Append(tween::Scale(clock, 1.4f, 0.15f))
      .Append(tween::Scale(clock, 0.85f, 0.1f))
      .Append(tween::Scale(clock, 1, 0.1f))
      .AppendInterval(0.24f)
      .Append(tween::Move(clock, hud->GetAddTimeTargetPos(), 0.5f).SetEase(Ease::InBack))
      .Join(tween::Scale(clock, 0.3f, 0.5f))
      .AppendCallback([hud] { hud->PlayReviveAddTime(); })
      .Append(tween::Scale(clock, 0, 0.1f))
      .OnComplete([clock] { clock->Destroy(); });
}
