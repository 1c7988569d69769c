/*
 * Opens a reward chest and sends its contents to the counters. Init grants the rewards and builds
 * a hidden tile for each, OpenBoxAnim plays the chest and waits for those tiles, and an event of
 * the skeleton makes them jump out. A tap on the button then flies coins and items to their
 * targets, which are borrowed from elsewhere in the tree and put back before the callback runs and
 * the panel destroys itself. Init has to start first, as it sets the skeleton that OpenBoxAnim
 * plays.
 */
#include "level_screens/win/DoneOpenBoxPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Tovu/buttons/ButtonHelper.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "economy/RewardType.h"
#include "economy/counters/CoinHud.h"
#include "economy/rewards/ClaimCoinAnim.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "level_screens/RewardCell.h"

using namespace engine;

namespace {

constexpr int REWARD_VIBRATION = 15;
constexpr float JUMP_DIP = 20;
constexpr float SHAKE = 10;
constexpr float SHAKE_STEP_SECONDS = 0.03f;

// Fewer tiles are drawn larger: one at 1.5, two at 1.25, three or more at 1.2.
float TileScale(size_t tiles) {
  if (tiles == 1) return 1.5f;
  return tiles == 2 ? 1.25f : 1.2f;
}

/// Where an object stands in the tree, so that it can be put back.
struct Seat {
  explicit Seat(ObjectRef object) : Object(object), Parent(object->Parent()), Index(object->SiblingIndex()) {}

  void Restore() const {
    Object->SetParent(Parent, /*keepWorld=*/true);
    // The index counts among the parent's children, so the parent has to be restored first.
    Object->SetSiblingIndex(Index);
  }

  ObjectRef Object, Parent;
  int Index;
};

}  // namespace

ENGINE_COMPONENT(DoneOpenBoxPanel);

// Row n - 1 of _places holds the positions for n tiles.
void DoneOpenBoxPanel::Bind(Fields& fields) { fields("Places", _places); }

void DoneOpenBoxPanel::OnCreate() {
  _safeArea = Find("SafeArea");
  _getBtn = _safeArea->Find<Button>("TapToContinue");
  _getBtn->Get<CanvasGroup>()->Alpha = 0;
  _getBtn->Interactable = false;
  _getBtn->OnClick.Add(this, &DoneOpenBoxPanel::OnGetClicked);
}

// The items are taken by value because the coroutine goes on reading them after it has been
// suspended.
Task<> DoneOpenBoxPanel::Init(std::vector<RewardItem> rewardItems, std::function<void()> callback, ObjectRef coinHud,
                              ObjectRef common, int rewardIndex, Handle<Skeleton> skeleton) {
  SetActive(true);
  _openBoxSkeleton = skeleton;
  _targetCoinHud = coinHud;
  _targetCommon = common;
  _onCollectedAction = std::move(callback);
  // Granted before the first wait, so the rewards do not depend on the animation being finished.
  Grant(rewardItems);
  GameUtils::SetChestAttachment(skeleton, rewardIndex);
  for (const RewardItem& item : rewardItems) {
    const Handle<RewardCell> cell = co_await RewardCell::CreateCell(skeleton->Object(), item);
    cell->SetActive(false);
    _rewardCells.push_back(cell);
  }
  // Set when the last tile exists; OpenBoxAnim holds the chest shut until then.
  _isPacked = true;
  tween::Fade(Find<CanvasGroup>("Mask"), 1, 0.3f);
}

void DoneOpenBoxPanel::Grant(const std::vector<RewardItem>& rewardItems) {
  std::vector<RewardItem> coins, others;
  std::ranges::partition_copy(rewardItems, std::back_inserter(coins), std::back_inserter(others),
                              [](const RewardItem& item) { return item.Type == RewardType::Coin; });
  // The counter catches up as the coins land.
  if (!coins.empty()) CoinHud::TrySetAutoUpdate(false);
  // Coins are booked under another earn way than the rest, hence the split into two lists.
  GameUtils::ReceiveRewardsData(coins, RewardEarnWay::HomeStreak);
  GameUtils::ReceiveRewardsData(others, RewardEarnWay::Done);
}

Task<> DoneOpenBoxPanel::OpenBoxAnim() {
  PlaySound(AudioEffects::DoneBoxOpen);
  co_await _openBoxSkeleton->Play("chest_come_out2");
  co_await Until([this] { return _isPacked; });
  // Subscribed after the first animation, so events in that one do not release the tiles.
  _openBoxSkeleton->OnEvent.Add(this, &DoneOpenBoxPanel::JumpRewards);
  co_await _openBoxSkeleton->Play("chest_open");
  _openBoxSkeleton->Play("chest_still", /*loop=*/true);
  co_await Seconds(0.4f);
  // The button cannot be tapped until the chest is open and a further 0.4 seconds have passed.
  _getBtn->Interactable = true;
  tween::Fade(_getBtn->Get<CanvasGroup>(), 1, 0.2f);
  _getBtn->Get<ButtonHelper>()->PlayLoopBreathAnim(1.2f);
}

void DoneOpenBoxPanel::JumpRewards() {
  GameUtils::PlayClickVibrate(REWARD_VIBRATION);
  PlaySound(AudioEffects::Award);
  const size_t count = _rewardCells.size();
  // Without a row of places for this count the tiles stay hidden. The rewards are already granted
  // and the button still appears.
  if (count == 0 || count > _places.size()) return;
  for (size_t i = 0; i < count; ++i) {
    const ObjectRef tile = _rewardCells[i]->Object();
    const float delay = 0.1f * static_cast<float>(i);
    tile->SetScale(TileScale(count));
    tile->Get<CanvasGroup>()->Alpha = 0;
    // Each tile starts 20 lower and fades in on its way to its place, 0.1 seconds after the one
    // before: the third starts at 0.2 and arrives at 0.7.
    tile->AnchoredPosition.y -= JUMP_DIP;
    tile->SetActive(true);
    _rewardCells[i]->FadeIn(0.2f).SetDelay(delay);
    tween::AnchoredMove(tile, _places[count - 1].at(i), 0.5f).SetEase(Ease::OutBack).SetDelay(delay);
  }
}

Task<> DoneOpenBoxPanel::OnGetClicked() {
  _getBtn->SetActive(false);
  tween::Fade(_openBoxSkeleton->Find<CanvasGroup>("Body"), 0, 0.2f);
  // Both seats are noted before any collecting, because that moves the targets under the safe area
  // and their old places would be lost.
  const Seat coinSeat(_targetCoinHud);
  const Seat commonSeat(_targetCommon);
  for (const Handle<RewardCell>& cell : _rewardCells) {
    if (cell->Reward.Type == RewardType::Coin) {
      CollectCoins(cell);
    } else {
      CollectItem(cell);
    }
    co_await Seconds(0.2f);
  }
  // With the 0.2 after the last tile this makes a full second, longer than the 0.8 of an item's
  // flight and shrinking, so the targets go back when nothing is moving towards them.
  co_await Seconds(0.8f);
  coinSeat.Restore();
  commonSeat.Restore();
  if (_onCollectedAction) _onCollectedAction();
  Object()->Destroy();
}

void DoneOpenBoxPanel::CollectCoins(Handle<RewardCell> cell) {
  // Moved into this panel's safe area with its world position kept, so the counter does not jump
  // on screen.
  _targetCoinHud->SetParent(_safeArea, /*keepWorld=*/true);
  tween::Scale(cell->Object(), 0, 0.2f);
  ClaimCoinAnim::GetCoin(cell->Reward.Count, Utils::ConvertLocPosToLocPos(cell->Object(), Utils::GetCurrentUiCanvas()));
}

void DoneOpenBoxPanel::CollectItem(Handle<RewardCell> cell) {
  _targetCommon->SetParent(_safeArea, /*keepWorld=*/true);
  _targetCommon->SetSiblingIndex(1);
  // The tile flies for 0.5 seconds and shrinks from 0.4 to 0.8. The sparks start at 0.4, just
  // before it arrives, and the target shakes at 0.6.
  Sequence(this)
      .Append(tween::Move(cell->Object(), _targetCommon->Position(), 0.5f).SetEase(Ease::InCubic))
      .Insert(0.4f, tween::Scale(cell->Object(), 0, 0.4f))
      .InsertCallback(0.4f, [this] { PlayCommonEffect(); })
      .InsertCallback(0.6f, [this] { LandItem(); });
}

void DoneOpenBoxPanel::PlayCommonEffect() {
  // Several items may land, but the sparks play for the first alone.
  if (std::exchange(_hasPlayedCommonEffect, true)) return;
  for (const char* name : {"GetItemFx", "BtnSpark"}) {
    const auto sparks = _safeArea->Find<ParticleSystem>(name);
    sparks->Object()->SetPosition(_targetCommon->Position());
    sparks->Play();
  }
}

void DoneOpenBoxPanel::LandItem() {
  const Sequence shake(this);
  // The steps of -10, 20 and -10 add up to zero, so the target ends where it stood. They take 0.09
  // seconds, less than the 0.2 between two tiles, so one shake is over before the next.
  for (const float step : {-SHAKE, 2 * SHAKE, -SHAKE}) {
    shake.Append(tween::LocalMoveBy(_targetCommon, {0, step, 0}, SHAKE_STEP_SECONDS).SetEase(Ease::Linear));
  }
  GameUtils::PlayClickVibrate(REWARD_VIBRATION);
  PlaySound(AudioEffects::Collect);
}
