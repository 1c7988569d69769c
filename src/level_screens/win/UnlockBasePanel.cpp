/*
 * Plays the announcement of an unlock in up to two stages, then waits for a tap to leave. Begin
 * stores the callback and starts the particles; each stage then clears the panel's taps, runs its
 * animation, and hands the taps to GoFinish only once its text has had time to appear. GoFinish
 * runs the callback, or goes on to the next level if there is none.
 */
#include "level_screens/win/UnlockBasePanel.h"

#include <utility>

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/ChoiceLock.h"
#include "core/ScreenHelpers.h"
#include "core/effects/ParticleItem.h"
#include "engine/anim/Animation.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "level_screens/Motions.h"

using namespace engine;

namespace {

constexpr float BREATH_INTERVAL = 3;

}  // namespace

ENGINE_COMPONENT(UnlockBasePanel);

void UnlockBasePanel::OnCreate() {
  _stage1 = Find("SafeArea/Stage1");
  _stage2 = Find("SafeArea/Stage2");
}

void UnlockBasePanel::ShowAllTips(std::function<void()> finishCallback) {
  Begin(std::move(finishCallback));
  PlayStage1Anim();
}

void UnlockBasePanel::ShowTip2(std::function<void()> finishCallback) {
  Begin(std::move(finishCallback));
  PlayStage2Anim();
}

void UnlockBasePanel::GoNext() {
  // The button is disabled so that it cannot start stage 2 twice.
  _stage1->Find<Button>("NextStep")->Interactable = false;
  PlayStage2Anim();
}

void UnlockBasePanel::Begin(std::function<void()> finishCallback) {
  _finishCallback = std::move(finishCallback);
  Find<ParticleItem>("SafeArea/ParticleItem")->Play();
}

Task<> UnlockBasePanel::PlayStage1Anim() {
  if (!_stage1) co_return;
  Get<Button>()->OnClick.Clear();
  PlayStage1WordAnim();
  Get<Animation>()->Play("NewFeather_Unlock");
  PlaySound(AudioEffects::NewItem);
  co_await Seconds(2);
  OfferFinish(_stage1->Find("NextStep"));
}

Task<> UnlockBasePanel::PlayStage1WordAnim() {
  _stage1->Find<BreathAnim>("NextStep")->Play(1.5f, BREATH_INTERVAL);
  co_await Seconds(0.1f);
  Motions::SpellOut(_stage1->Find("TitleUnlocked/Text"));
  co_await Seconds(0.5f);
  Motions::SpellOut(_stage1->Find("TitleUnlocked2/Text"));
}

Task<> UnlockBasePanel::PlayStage2Anim() {
  if (!_stage2) co_return;
  const ObjectRef button = _stage2->Find("TapToContinue");
  // Stage 1 may have left GoFinish on the panel's button; without this a tap could end stage 2
  // before its text is out.
  Get<Button>()->OnClick.Clear();
  Get<Animation>()->Play("NewFeather_3content");
  button->Get<BreathAnim>()->Play(2.5f, BREATH_INTERVAL);
  co_await Seconds(0.2f);
  Motions::SpellOut(_stage2->Find("Title/Text"));
  co_await Seconds(1.6f);
  OfferFinish(button);
}

void UnlockBasePanel::OfferFinish(ObjectRef stageButton) {
  for (const ObjectRef& button : {Object(), stageButton})
    button->Get<Button>()->OnClick.Add(this, &UnlockBasePanel::GoFinish);
}

void UnlockBasePanel::GoFinish() {
  // GoOn takes the lock itself, so it must not be taken before this call.
  if (!_finishCallback) return GoOn();
  if (ChoiceLock::Take(Object())) _finishCallback();
}
