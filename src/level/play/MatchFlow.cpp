/*
 * Turns the board's verdicts into what the player sees. CheckMatch asks the board for sets, starts
 * OnMatch for each and passes on to CheckEmpty, which brings back rows forward and, once they have
 * arrived, calls CheckMatch for those shelves again. The chain ends when no shelf was refilled.
 * Lists, combo and owed stars are settled before the first wait, while the effects follow in
 * routines that run side by side.
 */
#include "level/play/MatchFlow.h"

#include <algorithm>

#include "board/GameData.h"
#include "core/audio/AudioEffects.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "level/GameCreator.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/Slots.h"
#include "level/play/LevelEvents.h"
#include "level/play/LevelParts.h"
#include "level_screens/hud/UiCanvasScript.h"

using namespace engine;

namespace {

/// A back row waits this much longer for a set to vanish than for a good to be carried off.
constexpr float MATCH_REFILL_DELAY = 0.2f;
/// By then a row that came forward has arrived.
constexpr float RECHECK_DELAY = 0.7f;

}  // namespace

bool MatchFlow::CheckMatch(int shelfIndex, bool isMove) {
  Board().UpdateLastFrontSpace();
  const std::vector<MatchData> matches = Board().CheckMatch(shelfIndex);
  for (const MatchData& match : matches) OnMatch(match);
  // Only a player's move counts here; the rechecks after a refill pass false.
  if (isMove && matches.empty()) ++Board().NoMatchMoveFrontCount;
  CheckEmpty(matches, shelfIndex);
  return !matches.empty();
}

Task<> MatchFlow::OnMatch(MatchData match) {
  const GoodViews goods = _game.GetShelfRoriv(match.ShelfIndex, true, true, match.Type);
  // Golden and secret are read now, because DeleteGood clears both marks after 0.1 seconds, and
  // the report at the end still needs them.
  const auto golden = std::ranges::count_if(goods, [](const GoodView& good) { return good->GoldenState > 0; });
  const bool isSecret = std::ranges::any_of(goods, [](const GoodView& good) { return good->IsSecret; });
  Board().GoldCollectCount += static_cast<int>(golden);
  for (const GoodView& good : goods) {
    _game.RemoveRoriv(good);
    DeleteGood(good);
  }

  const ShelfView shelf = _game.Shelfs.at(match.ShelfIndex);
  const int combo = Parts().Combo.Raise();
  // The set's stars are earned now, and seen to fly a moment later: a win in between must have them.
  Hud().OweStars(combo);
  shelf->CanTouch = false;
  if (golden > 0) PlaySound(AudioEffects::GoldenItemMatch);
  // The set has been taken out by RemoveRoriv, so this cracks golden goods elsewhere and leaves
  // the matched ones to DeleteGood.
  Parts().Specials.CheckAllGoldenRoriv();
  _game.MatchEvent(goods, shelf->Object()->Position());

  co_await Seconds(0.15f);
  Parts().Tips.StopTipsRoriv();
  Parts().Shelves.TryDescLockShelfStage();
  ShowMatchEffect(shelf->Object()->Position());
  Hud().UpdateRorivCount();
  Hud().UpdateCombo(true, shelf);

  co_await Seconds(0.2f);
  // The shelf has been closed to touches for 0.35 seconds in all.
  shelf->CanTouch = true;

  co_await Seconds(0.3f);
  FlyOwedStars(match.ShelfIndex, combo);
  if (isSecret) Board().SecretMatched(match.Type);
  if (LevelEvents::ShouldLogFindEvent()) {
    using enum LevelEvents::SetKind;
    // Golden wins over secret when a set is both.
    LevelEvents::LogFindItem(_game, match.Type, golden > 0 ? Golden : isSecret ? Secret : Plain);
  }
}

Task<> MatchFlow::DeleteGood(GoodView good) {
  constexpr float BEAT = 0.07f;
  const ObjectRef object = good->Object();
  object->Layer = Layers::Named(GoodScript::LAYER);
  co_await Seconds(0.1f);
  Parts().Specials.CheckSecretBreak(good);
  Parts().Specials.CheckGoldenBreak(good);

  // Four beats of 0.07 seconds, the hop joined to the swelling. With the wait above, the good is
  // destroyed about 0.38 seconds after the match.
  const Sequence vanish = Sequence(good)
                              .AppendInterval(BEAT)
                              .Append(tween::Scale(object, 0.9f, BEAT))
                              .Append(tween::Scale(object, 1.1f, BEAT))
                              .Join(tween::LocalMoveY(object, Slots::HEIGHT + 0.2f, BEAT))
                              .Append(tween::Scale(object, 0, BEAT));
  good->ScaleBy(vanish);
  co_await vanish;
  object->Destroy();
}

Task<> MatchFlow::ShowMatchEffect(Vec3 position) {
  co_await Seconds(0.1f);
  Creator().PlayEffect(OBJ_POOL_TYPE::MATCH_EFFECT, {position.x, position.y + 2.5f, -4.5f}, 1.5f);
  Parts().Combo.PlayCombo();
  ComboChain::PlayComboVibrate();
}

// A negative realCombo stands for the controller's current combo. The stars are owed and flown in
// one go, whereas OnMatch owes them at once and flies them 0.65 seconds later.
void MatchFlow::PlayFlyStarsAnim(int shelfIndex, int realCombo) {
  const int stars = realCombo < 0 ? _game.Combo() : realCombo;
  Hud().OweStars(stars);
  FlyOwedStars(shelfIndex, stars);
}

void MatchFlow::FlyOwedStars(int shelfIndex, int stars) {
  constexpr Vec3 MIDDLE_OF_BOARD(0, 0, -5.1f);
  const Vec3 start = shelfIndex < 0 ? MIDDLE_OF_BOARD : _game.GetGoodPosition(shelfIndex, Slots::MIDDLE, true);
  Hud().FlyStarsCor(stars, start);
}

Task<> MatchFlow::CheckEmpty(std::vector<MatchData> matches, int checkShelf) {
  const std::vector<int> refilled = Board().CheckFrontEmpty(checkShelf);
  for (const int shelf : refilled) {
    const bool wasMatched = std::ranges::count(matches, shelf, &MatchData::ShelfIndex) > 0;
    // With the 0.1 seconds that MoveFront adds, a row behind a matched set starts at 0.3 and
    // arrives at 0.6, just ahead of the recheck at 0.7. Without a match it arrives at 0.4. A
    // longer delay or slide needs a longer RECHECK_DELAY.
    BringRowForward(shelf, wasMatched ? MATCH_REFILL_DELAY : 0);
  }
  Parts().Shelves.UpdateSingleShelf();
  Parts().Shelves.CheckSoldOut(!matches.empty());

  co_await Seconds(RECHECK_DELAY);
  for (const int shelf : refilled) CheckMatch(shelf, false);
  _game.CheckGameOver();
}

// The board already counts these goods as front ones, but their views are still in the back list,
// hence the search with false. The next back row is shown as this one sets off.
void MatchFlow::BringRowForward(int shelf, float delay) {
  for (const GoodPtr& good : Board().Front(shelf)) {
    if (const GoodView view = _game.FindRorivByData(good, false)) {
      MoveFront(view, delay);
    } else {
      // The row was dealt so lately that it has not been shown at the back.
      Creator().InstanceGood(good, true, false);
    }
  }
  Creator().UpdateBackRoriv(shelf, delay + 0.1f);
}

Task<> MatchFlow::MoveFront(GoodView good, float delay) {
  constexpr float SLIDE_SECONDS = 0.3f;
  // The view changes lists before the wait, so that lookups agree with the board at once. Touching
  // it has to wait for the arrival.
  std::erase(_game.BackRoriv, good);
  _game.AddFrontRoriv(good);
  good->IsComingForward = true;
  // A match or a tool may take the good at any point of its way.
  const auto isInPlay = [&] { return good && good->IsComingForward; };

  co_await Seconds(delay + 0.1f);
  if (!isInPlay()) co_return;
  good->SetActive(true);
  GameController::SetGray(good, false);
  good->MoveBy(tween::LocalMove(good->Object(), good->SlotPosition(), SLIDE_SECONDS));

  co_await Seconds(SLIDE_SECONDS);
  if (!isInPlay()) co_return;
  good->IsComingForward = false;
  good->CanTouch = true;
  good->SetShadow(true, false);
}
