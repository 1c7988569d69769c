/*
 * Grants rewards, shows them as cells in a pop-up and sends them off when collected. Show stops
 * the counters and grants; ShowRewards also has the cells made and the entrance played, after
 * which the panel waits for a click or collects by itself. ReceiveReward then picks how the cells
 * leave, waits until they are hidden and ends in Finish, which lets the counters follow again and
 * destroys the panel. Many steps run side by side as unawaited tasks, so their timings depend on
 * each other.
 */
#include "economy/rewards/RewardPanel.h"

#include <algorithm>
#include <utility>

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/Panel.h"
#include "Tovu/panels/PopupTweens.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "economy/counters/CoinHud.h"
#include "economy/counters/HeartHud.h"
#include "economy/counters/Hud.h"
#include "economy/rewards/RewardFlights.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "level_screens/RewardCell.h"

using namespace engine;

namespace {

constexpr int SORTING_ORDER = 1;
constexpr int MOST_LINES = 9;
constexpr float MASK_FADE_SECONDS = 0.2f;
/// How long title and button take to come in, and the click delay of a pop-up that makes its own cells.
constexpr float ENTRANCE_SECONDS = 0.65f;
constexpr float OWN_CELLS_CLICK_DELAY = 1.6f;
constexpr float IDLE_BEFORE_BREATH = 1.1f;
constexpr float BREATH_INTERVAL = 3;

void SetCountersFollow(bool follow) {
  CoinHud::TrySetAutoUpdate(follow);
  HeartHud::TrySetAutoUpdate(follow);
}

// A destroyed cell counts as hidden, or the wait in ReceiveReward would never end.
bool IsHidden(RewardPanel::CellRef cell) { return !cell || !cell->Object()->IsActiveSelf(); }

bool HoldsCoins(RewardPanel::CellRef cell) { return cell && cell->Reward.Type == RewardType::Coin; }

}  // namespace

ENGINE_COMPONENT(RewardPanel);

RewardPanel::Opening RewardPanel::ShowRewards(std::vector<RewardItem> items, std::string earnWay, bool isAutoReceive,
                                              bool isRewardsDismiss, ObjectRef parent) {
  const auto panel = co_await Show(items, earnWay, parent);
  // Both flags are set before the entrance starts, because PlayGetReward reads the first one
  // straight away.
  panel->IsRewardsAutoReceive = isAutoReceive;
  panel->IsRewardsDismiss = isRewardsDismiss;
  // Not awaited: the caller gets the panel while its cells are still coming in.
  panel->ShowRewardsPop(std::move(items));
  co_return panel;
}

RewardPanel::Opening RewardPanel::Show(std::vector<RewardItem> items, std::string rewardEarnWay, ObjectRef parent) {
  // Stopped before the grant, so that the counters do not show the new totals ahead of the
  // flights.
  SetCountersFollow(false);
  // If opening the panel fails, nothing else would start the counters again. Once the panel is up
  // the guard is dismissed, and Finish takes over that duty.
  ScopeGuard followIfFailed([] { SetCountersFollow(true); });
  // Grant before anything shows: the player may quit while it plays.
  GameUtils::ReceiveRewardsData(items, rewardEarnWay);

  if (!parent) parent = Utils::GetCurrentUiCanvas();
  const auto panel = co_await AddressableUtils::Open<RewardPanel>(ResourceUtils::REWARD_PANEL, parent);
  panel->Init(rewardEarnWay == RewardEarnWay::Shop);
  followIfFailed.Dismiss();
  co_return panel;
}

// Merges no more lines than needed to come down to nine. Eleven items have a surplus of 2, so the
// first two repeats are added to the earlier line of their type, and later repeats keep their own.
// With too few repeats the result stays longer than nine.
std::vector<RewardItem> RewardPanel::SetRewardItemsMax9(const std::vector<RewardItem>& items) {
  int surplus = static_cast<int>(items.size()) - MOST_LINES;
  std::vector<RewardItem> merged;
  for (const RewardItem& item : items) {
    const auto first = std::ranges::find(merged, item.Type, &RewardItem::Type);
    if (surplus > 0 && first != merged.end()) {
      first->Count += item.Count;
      --surplus;
    } else {
      merged.push_back(item);
    }
  }
  return merged;
}

void RewardPanel::Bind(Fields& fields) {
  constexpr std::array<const char*, LAYOUT_COUNT> NAMES{"OneToolVec",     "TwoToolsVecs",  "ThreeToolsVecs",
                                                        "FourToolsVecs",  "FiveToolsVecs", "SixToolsVecs",
                                                        "SevenToolsVecs", "EightToolsVecs"};
  for (size_t i = 0; i < NAMES.size(); ++i) {
    fields(NAMES[i], _layouts[i]);
    // Table i serves i + 1 cells, and resizing gives it exactly that many positions, whatever the
    // prefab holds. ShowRewardsItems relies on this when it indexes by cell.
    _layouts[i].resize(i + 1);
  }
  fields("ToolsScales", _toolsScales);
}

void RewardPanel::Init(bool isShop) {
  _rewardMask = Find("Mask");
  _title = Find("Title");
  _nextBtn = Find("NextBtn");
  if (isShop) SetLocalizedString(_title->Find("Text"), "Shop-Reward-Title");
  Get<Button>()->OnClick.Add(this, &RewardPanel::ReceiveReward);
  _nextBtn->Get<Button>()->OnClick.Add(this, &RewardPanel::ReceiveReward);
  SetCanClick(false);
  tween::Fade(_rewardMask->Get<CanvasGroup>(), 1, MASK_FADE_SECONDS);
}

void RewardPanel::OnStart() { Get<Panel>()->SetOrder(SORTING_ORDER); }

void RewardPanel::AddRewardCell(CellRef cell) {
  // Cells made elsewhere are moved under the panel, whose space the layout and the flights use.
  if (cell->Object()->Parent() != Object()) cell->Object()->SetParent(Object(), true);
  _rewardCells.push_back(cell);
}

void RewardPanel::SetRewardCells(std::vector<CellRef> cells) {
  _rewardCells.clear();
  for (const CellRef& cell : cells) AddRewardCell(cell);
}

// The count has to be at least 1, as at() has no entry before the first.
float RewardPanel::GetRewardScale(int count) const { return count > LAYOUT_COUNT ? 1 : _toolsScales.at(count - 1); }

std::span<const Vec2> RewardPanel::GetRewardArrayPos(int count) const {
  return count >= 1 && count <= LAYOUT_COUNT ? _layouts[count - 1] : _layouts.back();
}

void RewardPanel::SetCanClick(bool canClick) {
  Get<Button>()->Interactable = canClick;
  _nextBtn->Get<Button>()->Interactable = canClick;
}

Task<> RewardPanel::ShowRewardsPop(std::vector<RewardItem> rewards) {
  // Kept as a member because PlayGetReward awaits it, so it has to be assigned before that call.
  _cellsEntering = ShowRewardsItems(std::move(rewards), 0);
  PlayGetReward(OWN_CELLS_CLICK_DELAY);
  co_await Seconds(0.3f);
  PlaySound(AudioEffects::Rewards);
}

Task<> RewardPanel::ShowRewardsItems(std::vector<RewardItem> items, float delayTime) {
  co_await Seconds(delayTime);
  // A pop-up without cells could never be collected.
  ScopeGuard closeIfFailed([self = Handle(this)] { Abandon(self); });
  // Leaves with the guard still armed, so a pop-up without items closes at once.
  if (items.empty()) co_return;
  // Lines beyond the last table have been granted like the others, and are only not shown.
  if (items.size() > LAYOUT_COUNT) items.resize(LAYOUT_COUNT);
  for (const RewardItem& item : items) {
    const CellRef cell = co_await RewardCell::CreateCell(Object(), item);
    // Cells stay hidden until the last one is loaded, so that they all come in together.
    cell->SetActive(false);
    _rewardCells.push_back(cell);
  }
  closeIfFailed.Dismiss();

  const int count = static_cast<int>(items.size());
  const float scale = GetRewardScale(count);
  for (int i = 0; i < count; ++i) {
    // Pairs cell i with position i, which holds only as long as _rewardCells had no entries before
    // the loop above.
    const ObjectRef cell = _rewardCells[i]->Object();
    cell->SetActive(true);
    cell->SetScale(scale / 2);
    Tween::KillOf(cell->Get<CanvasGroup>());
    Tovu::PopupTweens::FadeIn(cell, 0.1f);
    tween::Scale(cell, scale, 0.13f).SetEase(Ease::InOutSine);
    tween::LocalMove(cell, Vec3(GetRewardArrayPos(count)[i], 0), 0.13f).SetEase(Ease::OutCubic);
  }
}

Task<> RewardPanel::PlayGetReward(float clickDelay) {
  if (IsRewardsAutoReceive) _nextBtn->SetActive(false);
  SetCanClick(false);
  co_await PlayEntrance();
  // The entrance counts towards the delay: for 1.6 s another 0.95 s is waited, and a delay shorter
  // than the entrance adds nothing.
  co_await Seconds(std::max(0.0f, clickDelay - ENTRANCE_SECONDS));
  // Loading may outlast the delay, and collecting must not begin on half the cells.
  co_await _cellsEntering;

  if (IsRewardsAutoReceive) {
    // ReceiveReward ignores a call without cells, so collecting too early would leave the panel
    // open for good.
    co_await Until([this] { return !_rewardCells.empty(); });
    ReceiveReward();
    co_return;
  }
  _isWaitToReceive = true;
  SetCanClick(true);
  co_await Seconds(IDLE_BEFORE_BREATH);
  // A click during the idle time clears the flag, and the button of a closing pop-up must not
  // start to breathe.
  if (_isWaitToReceive) _nextBtn->Get<BreathAnim>()->Play(0, BREATH_INTERVAL);
}

// The waits add up to 0.15 + 0.25 + 0.25 = 0.65 s, which has to match ENTRANCE_SECONDS, since
// PlayGetReward subtracts that from its delay.
Task<> RewardPanel::PlayEntrance() {
  const auto text = _title->Find<Text>("Text");
  _title->SetScale(1);
  text->Get<CanvasGroup>()->Alpha = 0;
  co_await Seconds(0.15f);

  GameUtils::PlayTextShowAnim(text, -10, 30, 5, 7);
  Sequence(this)
      .Append(tween::Scale(_nextBtn, 1.13f, 0.15f))
      .Append(tween::Scale(_nextBtn, 0.8f, 0.134f))
      .Append(tween::Scale(_nextBtn, 1, 0.167f));
  co_await Seconds(0.25f);
  tween::Fade(text->Get<CanvasGroup>(), 1, 0.2f);
  co_await Seconds(0.25f);
}

Task<> RewardPanel::ReceiveReward() {
  // Background and button both lead here, and only the first call with cells goes on. The test for
  // cells comes first, so an early call does not use up the one collection.
  if (_rewardCells.empty() || std::exchange(_isCollected, true)) co_return;
  _isWaitToReceive = false;
  OnGetRewardEvent();
  _nextBtn->Get<BreathAnim>()->Stop();
  SetCanClick(false);
  co_await Seconds(0.1f);

  // Cells fly only when there is a HUD to fly to. Neither way is awaited, so title and button
  // leave at the same time.
  if (IsRewardsDismiss || !Hud::Current) {
    PlayRewardAutoDismiss();
  } else {
    RewardsFlyGet();
  }
  co_await PlayExit();
  co_await Until([this] { return std::ranges::all_of(_rewardCells, IsHidden); });
  // Coin cells are hidden before their coins take off, so hidden cells do not mean landed coins.
  // With coins the panel therefore stays a full second instead of 0.2 s.
  const float landingSeconds = std::ranges::any_of(_rewardCells, HoldsCoins) ? 1 : 0.2f;
  co_await Seconds(landingSeconds);
  Finish();
}

Task<> RewardPanel::PlayExit() {
  const auto scaleTitleAndButton = [this](float scale, float seconds) {
    for (const ObjectRef& part : {_title, _nextBtn}) tween::Scale(part, scale, seconds).SetEase(Ease::InOutSine);
  };
  co_await Seconds(0.1f);
  scaleTitleAndButton(1.15f, 0.15f);
  co_await Seconds(0.15f);
  tween::Fade(_rewardMask->Get<CanvasGroup>(), 0, MASK_FADE_SECONDS);
  scaleTitleAndButton(0, 0.16f);
  co_await Seconds(0.17f);
}

Task<> RewardPanel::PlayRewardAutoDismiss() {
  // Nothing flies to the counters here, so no landing would release them; a short delay does it
  // instead.
  tween::Delay(this, 0.25f, [] { SetCountersFollow(true); });
  // A copy, as the loop waits between cells and the member could change meanwhile.
  const std::vector<CellRef> cells = _rewardCells;
  for (const CellRef& cell : cells) {
    cell->StopEffects();
    RewardFlights::PlayDismissAnimation(cell);
    co_await Seconds(0.06f);
  }
}

Task<> RewardPanel::RewardsFlyGet() {
  const std::vector<CellRef> cells = _rewardCells;
  for (const CellRef& cell : cells) {
    cell->StopEffects();
    if (HoldsCoins(cell)) {
      RewardFlights::PlayCoinAnimationAsync(cell);
    } else if (cell->Reward.Type.IsHeart()) {
      RewardFlights::PlayHeartAnimationAsync(cell);
    } else {
      RewardFlights::PlayToolAnimationAsync(cell);
      // Only these cells are spaced out, 0.1 s apart; a coin or heart cell lets the next one start
      // at once.
      co_await Seconds(0.1f);
    }
  }
}

// Takes a handle because the guard may fire after the panel has gone. A panel already being
// destroyed is left alone, so its closing events are not raised from here.
void RewardPanel::Abandon(Handle<RewardPanel> panel) {
  if (panel && !panel->Object()->IsDestroying()) panel->Finish();
}

void RewardPanel::Finish() {
  // Raised before Destroy, while listeners can still use the panel. The counters are released
  // again afterwards, which covers cells whose flight had no landing.
  OnFinishAllEvent();
  SetCountersFollow(true);
  Object()->Destroy();
}
