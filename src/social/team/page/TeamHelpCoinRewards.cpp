/*
 * Shows a short-lived label with a number of coins that rises and fades out. Show loads it, sets
 * its text and place and returns it, and OnStart plays the movement and destroys the object at the
 * end, so the caller has nothing to clean up.
 */
#include "social/team/page/TeamHelpCoinRewards.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/ScreenHelpers.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(TeamHelpCoinRewards);

Task<Handle<TeamHelpCoinRewards>> TeamHelpCoinRewards::Show(ObjectRef parent, int coins, Vec3 localPos) {
  const auto label = co_await AddressableUtils::Open<TeamHelpCoinRewards>(PATH, parent);
  label->SetCoins(coins);
  // The rise is relative to this position, so it has to be set before OnStart begins the movement.
  label->Object()->SetLocalPosition(localPos);
  co_return label;
}

void TeamHelpCoinRewards::SetCoins(int coin) { Find<Text>("Text")->Content = fmt::format("+{0}", coin); }

void TeamHelpCoinRewards::OnStart() {
  constexpr float FADE_SECONDS = 0.3f;
  constexpr float RISE_SECONDS = 0.8f;
  constexpr float RISE = 68;
  // The rise is joined to the fade-in, so both begin at 0. The fade-out follows the longer of them
  // and runs from 0.8 to 1.1 seconds.
  const Sequence floatUp = Sequence(this)
                               .Append(PopupTweens::FadeIn(Object(), FADE_SECONDS))
                               .Join(tween::LocalMoveBy(Object(), {0, RISE, 0}, RISE_SECONDS))
                               .Append(PopupTweens::FadeTo(Object(), 0, FADE_SECONDS));
  PopupTweens::DestroyAfter(floatUp, Object());
}

}  // namespace Tovu::Team
