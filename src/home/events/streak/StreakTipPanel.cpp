/*
 * Plays the tip's animations after a brief pause and adds the close handlers 1.8 seconds later, so
 * an earlier tap does nothing.
 */
#include "home/events/streak/StreakTipPanel.h"

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/Panel.h"
#include "board/GameUtils.h"
#include "engine/anim/Animation.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(StreakTipPanel);

Task<> StreakTipPanel::Present() {
  const ObjectRef prompt = Find("SafeArea/Stage2/TapToContinue");
  co_await Seconds(0.02f);
  Get<Animation>()->Play();
  GameUtils::PlayTextShowAnim(Find<Text>("SafeArea/Stage2/Title/Text"), -10, 30, 2, 5);
  prompt->Get<BreathAnim>()->Play(2.5f, 3);

  co_await Seconds(1.8f);
  const auto close = [this] { Panel::DestroyPanel(Object()); };
  Get<Button>()->OnClick.Add(this, close);
  // The prompt is a button of its own, so it needs the handler as well.
  prompt->Get<Button>()->OnClick.Add(this, close);
}
