/*
 * Runs the three tool buttons, passing taps to the controller and playing the motions of buying,
 * using and hiding a tool. A use starts with ToolUseBtnAnim, which presses the button and leaves
 * it raised until ToolUseOverBtnAnim sets it down. The refresh and more-time animations start that
 * lift without awaiting it and play their own effect alongside.
 */
#include <stdexcept>

#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "level/GameController.h"
#include "level_screens/hud/ToolCell.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

constexpr float PRESSED_SCALE = 0.87f;
constexpr float LIFTED_SCALE = 1.25f;
constexpr float LIFT = 78.5f;
constexpr float PRESS_SECONDS = 0.16f;
/// How far the buttons slide to make room for the boosters.
constexpr float SLIDE = 300;

}  // namespace

void UiCanvasScript::UpdateTools() {
  for (const auto& tool : {_toolHint, _toolMoreTime, _toolRefresh}) tool->UpdateTool();
}

// Boosters share the enum but have no button in this row, so a type other than the three tools
// throws.
void UiCanvasScript::OnClickTool(ToolType type) {
  if (!CanTouch) return;
  switch (type) {
    case ToolType::Hint: return _game->UseHint();
    case ToolType::MoreTime: return _game->UseMoreTime();
    case ToolType::Refresh: return _game->UseRefresh();
    default: throw std::out_of_range("type");
  }
}

void UiCanvasScript::ShowBuyToolAnim(ToolType type, Vec3 pos, Action callback) {
  for (const auto& tool : {_toolHint, _toolMoreTime, _toolRefresh}) {
    if (tool->CurToolType == type) tool->ShowGetToolAnim({.IsPop = true, .StartPos = pos, .Callback = callback});
  }
}

// The targets are absolute, 0 when shown and -300 when hidden, so repeating a call does not move
// the row further.
void UiCanvasScript::PlayShowToolAnim(bool isShow) {
  for (const auto& tool : {_toolHint, _toolMoreTime, _toolRefresh}) {
    tween::LocalMoveY(tool->Object(), isShow ? 0 : -SLIDE, 0.3f);
    tween::Fade(tool->Get<CanvasGroup>(), isShow ? 1 : 0, 0.15f);
  }
}

// Awaiting this covers the press alone. It finishes after 0.16 seconds, just as the lift begins,
// and the lift needs another 0.16.
Task<> UiCanvasScript::ToolUseBtnAnim(Handle<ToolCell> toolCell) {
  const ObjectRef button = toolCell->Object();
  PlaySound(AudioEffects::ToolClickIn);
  co_await tween::Scale(button, PRESSED_SCALE, PRESS_SECONDS).SetEase(Ease::InSine);
  tween::Scale(button, LIFTED_SCALE, PRESS_SECONDS).SetEase(Ease::OutSine);
  tween::LocalMoveY(button, LIFT, PRESS_SECONDS);
  tween::Fade(button->Find<CanvasGroup>("Anim"), 1, PRESS_SECONDS);
}

// The button shrinks before it settles at full size, 0.29 seconds in all, while the way down and
// the fade take 0.25 beside it.
Task<> UiCanvasScript::ToolUseOverBtnAnim(Handle<ToolCell> toolCell) {
  const ObjectRef button = toolCell->Object();
  PlaySound(AudioEffects::ToolClickOut);
  tween::LocalMoveY(button, 0, 0.25f).SetEase(Ease::OutCubic);
  tween::Fade(button->Find<CanvasGroup>("Anim"), 0, 0.25f).SetEase(Ease::InOutQuad);
  co_await tween::Scale(button, PRESSED_SCALE, PRESS_SECONDS);
  tween::Scale(button, 1, 0.13f);
}

void UiCanvasScript::UseHintBtnAnim() { ToolUseBtnAnim(_toolHint); }

Task<> UiCanvasScript::UseRefreshBtnAnim() {
  ToolUseBtnAnim(_toolRefresh);
  co_await Seconds(0.25f);
  // Two whole turns, which end at the angle they began with.
  tween::Rotate(_toolRefresh->Find("Anim/Icon"), Vec3(0, 0, -720), 1, tween::Turn::Full);
}

// Takes the icon from -720 back to zero, so that the next spin has its whole way to go again.
void UiCanvasScript::ResetRefreshBtnState() { _toolRefresh->Find("Anim/Icon")->Rotation = Vec3(0); }

Task<> UiCanvasScript::UseMoreTimeBtnAnim() {
  ToolUseBtnAnim(_toolMoreTime);
  const ObjectRef snow =
      co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::USE_MORETIME_EFFECT, Object());
  snow->SetPosition(_toolMoreTime->Object()->Position());
  // The snow is a child of the canvas, so the timer's place is converted into the canvas's space.
  // The wait below is as long as this flight, and the spark starts on arrival.
  tween::LocalMove(snow, Utils::ConvertLocPosToLocPos(GetTimerBg(), Object()), 0.5f);
  PlaySound(AudioEffects::ToolIceIn);
  co_await Seconds(0.5f);

  snow->Find("SnowTrail")->SetActive(false);
  snow->Find<ParticleSystem>("FreezeSpark")->Play();
  // After a win no tick of the clock would thaw it again.
  if (!_game->IsGmaOver()) {
    ShowIceNode(true);
    if (Managers::UserData->IsSoundOn()) _toolMoreTime->Get<AudioSource>()->Play();
  }
  // Gives the spark half a second to be seen before the whole effect is destroyed.
  co_await Seconds(0.5f);
  snow->Destroy();
}
