/*
 * Shows an ad card that can be closed only after a countdown. The close button gets its handler
 * when the countdown ends, and Close removes the card before it raises the event on which its
 * owner waits.
 */
#include "platform/desktop/standins/TestAdCard.h"

#include "engine/scene/Templates.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace platform {
namespace {
constexpr int SECONDS_BEFORE_CLOSE = 3;
}

ENGINE_COMPONENT(TestAdCard);

engine::Handle<TestAdCard> TestAdCard::Show(bool isRewarded) {
  const engine::ObjectRef card = engine::Templates::Instantiate("StandIns/TestAd");
  card->Persist();
  card->Find("Reward")->SetActive(isRewarded);
  return card->Get<TestAdCard>();
}

engine::Task<> TestAdCard::CountDown() {
  // Shows 3, 2 and 1 for a second each, so closing is possible after three seconds.
  for (int left = SECONDS_BEFORE_CLOSE; left > 0; --left) {
    Find<engine::Text>("Countdown/Text")->Content = std::to_string(left);
    co_await engine::RealSeconds(1);
  }
  Find("Countdown")->SetActive(false);
  Find("CloseAd")->SetActive(true);
  Find<engine::Button>("CloseAd")->OnClick.Add(this, &TestAdCard::Close);
}

void TestAdCard::Close() {
  // A further tap on a card that is already going away must not raise OnClosed twice.
  if (Object()->IsDestroying()) return;
  Object()->Destroy();
  OnClosed();
}

}  // namespace platform
