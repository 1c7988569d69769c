/*
 * Shows earned rewards as cells on a panel, then grants them while the cells leave. ShowRewardsPop
 * and ShowRewardsBox both set _expectedCells, gather cells through AddRewardCell and run
 * PlayGetReward, which enables the click or collects by itself. ReceiveReward then starts
 * RewardsFlyGet, which grants the reward of each cell, and destroys the panel once the cells have
 * been switched off. Init has to come first, as it sets the nodes and the earn way that the later
 * steps use.
 */
#include "home/events/rewards/HomeRewardPanel.h"

#include <algorithm>
#include <stdexcept>

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/panels/PopupTweens.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/device/VibrationManager.h"
#include "core/effects/ParticleItem.h"
#include "economy/counters/CoinHud.h"
#include "economy/rewards/ClaimCoinAnim.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "home/HomePage.h"
#include "home/ScaleSteps.h"
#include "home/events/rewards/HomeRewardCell.h"
#include "home/events/rewards/RewardBox.h"

using namespace engine;
using Tovu::PopupTweens::FadeTo;

ENGINE_COMPONENT(HomeRewardPanel);

namespace {

constexpr int FULL_ROW = 3;
constexpr float POP_CLICK_DELAY = 1.9f;

void AppendRow(std::vector<Vec2>& places, int cells, float y) {
  // The places lie evenly about x = 0: three cells come to -200, 0 and 200, two to -125 and 125,
  // and one to 0.
  const float spacing = cells == FULL_ROW ? 200 : 250;
  for (int i = 0; i < cells; ++i) places.emplace_back(spacing * static_cast<float>(2 * i - (cells - 1)) / 2, y);
}

void Land(ObjectRef cell) {
  Managers::Vibration->PlayLight();
  PlaySound(AudioEffects::Collect);
  // ReceiveReward waits for this before it destroys the panel.
  cell->SetActive(false);
}

}  // namespace

// Up to three cells take one row, up to six take two with the odd cell in the first, and more take
// two full rows and the rest: 5 gives 3 and 2, 7 gives 3, 3 and 1. The first two heights in
// rowYList serve two rows and the next three serve three rows, the fourth also being that of a
// single row.
std::vector<Vec2> HomeRewardPanel::GetRewardArrayPos(int allCount, const RowOffsets& rowYList) {
  if (allCount > MOST_CELLS) throw std::invalid_argument("there is room for nine reward cells at most");
  std::vector<Vec2> places;
  if (allCount <= FULL_ROW) {
    AppendRow(places, allCount, rowYList[3]);
  } else if (allCount <= 2 * FULL_ROW) {
    AppendRow(places, (allCount + 1) / 2, rowYList[0]);
    AppendRow(places, allCount / 2, rowYList[1]);
  } else {
    AppendRow(places, FULL_ROW, rowYList[2]);
    AppendRow(places, FULL_ROW, rowYList[3]);
    AppendRow(places, allCount - 2 * FULL_ROW, rowYList[4]);
  }
  return places;
}

std::vector<RewardItem> HomeRewardPanel::SetRewardItemsMax9(const std::vector<RewardItem>& items) {
  return RewardPanel::SetRewardItemsMax9(items);
}

void HomeRewardPanel::Bind(Fields& fields) { fields("NoJumpRewardAnim", NoJumpRewardAnim); }

void HomeRewardPanel::Init(std::string earnWay) {
  _earnWay = std::move(earnWay);
  _title = Find("Title");
  _nextBtn = Find("NextBtn");
  Get<Button>()->OnClick.Add(this, &HomeRewardPanel::ReceiveReward);
}

Task<> HomeRewardPanel::ShowRewardsPop(std::vector<RewardItem> rewards, Callback callback, bool autoClose) {
  if (!HomePage::Current()) co_return;
  const std::vector<Vec2> places = GetRewardArrayPos(static_cast<int>(rewards.size()), ROW_OFFSET_LIST_BOX);
  // Set before PlayGetReward starts, since that runs alongside the loop below and waits for this
  // many cells.
  _expectedCells = rewards.size();
  PlayGetReward(POP_CLICK_DELAY, callback, autoClose);

  for (size_t i = 0; i < rewards.size(); ++i) {
    const CellRef cell = co_await HomeRewardCell::CreateCell(Object());
    const ObjectRef node = cell->Object();
    node->SetLocalPosition({places[i], 0});
    node->SetScale(0);
    cell->SetReward(rewards[i], true);
    AddRewardCell(cell);
    ScaleThrough(node, {{1.8f, 0.1f}, {1, 0.16f, Ease::InOutQuad}, {1.5f, 0.13f}, {1.35f, 0.1f, Ease::InOutQuad}})
        .SetDelay(0.3f)
        .OnStart([cell] { cell->PlayEffects(); });
    co_await Seconds(0.2f);
  }
  PlaySound(AudioEffects::Rewards);
}

Task<> HomeRewardPanel::ShowRewardsBox(Vec3 boxStartPos, std::vector<RewardItem> rewardItems,
                                       Callback getRewardCallback, Callback finishCallback, bool autoClose) {
  // RewardBox gets a plain function that returns a node, so the cell is opened without a co_await
  // and joins _rewardCells at once.
  const RewardBox::MakeCell makeCell = [this](const RewardItem& line) {
    const auto cell = AddressableUtils::OpenNow<HomeRewardCell>(ResourceUtils::HOME_REWARD_CELL, Object());
    cell->SetReward(line, true);
    cell->PlayEffects();
    AddRewardCell(cell);
    return cell->Object();
  };
  _expectedCells = rewardItems.size();
  _getRewardCallback = std::move(getRewardCallback);
  _curBoxSkeleton = co_await RewardBox::Drop(Object(), boxStartPos, rewardItems, makeCell);
  PlayGetReward(RewardBox::CLICK_DELAY, finishCallback, autoClose);
}

void HomeRewardPanel::AddRewardCell(CellRef cell) {
  if (cell->Object()->Parent() != Object()) cell->Object()->SetParent(Object(), true);
  _rewardCells.push_back(cell);
}

void HomeRewardPanel::SetRewardCells(const std::vector<CellRef>& cells) {
  _rewardCells.clear();
  for (const CellRef& cell : cells) AddRewardCell(cell);
}

void HomeRewardPanel::SetCanClick(bool canClick) { Get<Button>()->Interactable = canClick; }

Task<> HomeRewardPanel::PlayGetReward(float clickDelay, Callback finishCallback, bool autoClose) {
  _finishCallback = std::move(finishCallback);
  // Clicks stay off until the cells are there, or an early tap would collect only some of them.
  SetCanClick(false);
  co_await Seconds(0.02f);
  Get<Animation>()->Play("HomeRewardPanelShow");
  co_await Seconds(0.4f);

  const ObjectRef text = _title->Find("Text");
  _title->SetScale(1);
  text->Get<CanvasGroup>()->Alpha = 0;
  GameUtils::PlayTextShowAnim(text->Get<Text>(), -10, 30, 5, 7);
  co_await Seconds(0.35f);
  FadeTo(text, 1, 0.2f);
  // About 1.02 seconds have passed at the end of the 0.25, so a clickDelay of 1.9 waits 0.9 more
  // and ends near 1.92. Delays below 1 add nothing.
  co_await Seconds(0.25f + std::max(0.0f, clickDelay - 1));
  // A line whose cell came after the collection would never be granted.
  co_await Until([this] { return _rewardCells.size() >= _expectedCells; });

  if (autoClose) {
    ReceiveReward();
    co_return;
  }
  _isWaitToReceive = true;
  SetCanClick(true);
  co_await Seconds(1.1f);
  // The button starts to breathe only if the player has not collected within 1.1 seconds.
  if (_isWaitToReceive) _nextBtn->Get<BreathAnim>()->Play(0, 3);
}

Task<> HomeRewardPanel::ReceiveReward() {
  if (_rewardCells.empty()) co_return;
  _isWaitToReceive = false;
  // The cells stay in _rewardCells until the end, so a second tap during the exit would grant them
  // again.
  SetCanClick(false);
  if (_getRewardCallback) _getRewardCallback();
  ReceiveRewardsEvent();
  _nextBtn->Get<BreathAnim>()->Stop();
  co_await Seconds(0.1f);

  // Not awaited, so the title, button and mask go while cells are still leaving.
  RewardsFlyGet();
  co_await Seconds(0.1f);
  co_await PlayExit();
  // A cell is switched off when its own animation is over, and one that RewardsFlyGet has yet to
  // reach is still on. Destroying the panel earlier would cut off cells whose reward has not been
  // granted.
  co_await Until([this] { return std::ranges::none_of(_rewardCells, [](CellRef cell) { return cell->IsRunning(); }); });
  const bool hasCoins =
      std::ranges::any_of(_rewardCells, [](CellRef cell) { return cell->Reward.Type == RewardType::Coin; });
  co_await Seconds(hasCoins ? 0.5f : 0.2f);

  if (_finishCallback) _finishCallback();
  Object()->Destroy();
}

Task<> HomeRewardPanel::PlayExit() {
  if (_curBoxSkeleton) _curBoxSkeleton->Vanish();
  ScaleThrough(_title, {{1.15f, 0.15f}, {0, 0.16f}});
  ScaleThrough(_nextBtn, {{1.15f, 0.15f}, {0, 0.16f}});
  co_await Seconds(0.15f);
  FadeTo(Find("Mask"), 0, 0.2f);
  co_await Seconds(0.17f);
}

Task<> HomeRewardPanel::RewardsFlyGet() {
  // A copy, because the loop suspends between cells and _rewardCells could change in the meantime.
  const std::vector<CellRef> cells = _rewardCells;
  for (const CellRef& cell : cells) {
    cell->StopEffects();
    if (cell->Reward.Type == RewardType::Coin) {
      PlayFlyCoinAnim(cell);
      // PlayFlyCoinAnim grants the coins itself, so going on to ReceiveRewardData would pay them
      // twice.
      continue;
    }
    if (NoJumpRewardAnim) {
      PlayRewardGetWithoutJump(cell->Object());
    } else {
      JumpToPlayBtn(cell->Object());
    }
    // Granted as the cell sets off, so the reward does not hang on the animation's end.
    ReceiveRewardData(cell->Reward);
    co_await Seconds(0.1f);
  }
}

void HomeRewardPanel::PlayFlyCoinAnim(CellRef cell) {
  // Comes before the grant, so that the coin display does not run ahead of the flying coins.
  CoinHud::TrySetAutoUpdate(false);
  ReceiveRewardData(cell->Reward);
  ClaimCoinAnim::GetCoin(cell->Reward.Count, Vec2(cell->Object()->LocalPosition()));
  cell->SetActive(false);
}

void HomeRewardPanel::JumpToPlayBtn(ObjectRef cell) {
  const auto page = HomePage::Current();
  // The cell moves within the panel, so the play button's position is converted into the panel's
  // space.
  const Vec3 target = Utils::ConvertLocPosToLocPos(page->PlayBtn(), Object());
  const float scale = cell->Scale.x;
  // The hop starts after the first squash, and its 0.33 seconds equal the 0.05, 0.05 and 0.23 of
  // the steps that follow, so the cell is down to half size as it arrives.
  Sequence(cell)
      .Append(Squash(cell, scale + 0.25f, scale - 0.23f, 0.25f))
      .AppendCallback([cell, target] { GameUtils::LocalJumpByParabola(cell, target, 0.33f, 63, 0.1f); })
      .Append(Squash(cell, scale - 0.08f, scale + 0.03f, 0.05f))
      .Append(Squash(cell, scale, scale, 0.05f))
      .Append(tween::Scale(cell, 0.5f, 0.23f).SetEase(Ease::InCubic))
      .AppendInterval(0.02f)
      .SetLink(page)
      .OnComplete([cell, page] {
        page->PunchPlayBtn();
        page->PlayBtn()->Find<ParticleItem>("Content/HomeBtnFx")->Play();
        Land(cell);
      });
}

// Used when NoJumpRewardAnim is set: the cell squashes in place and lands after 0.27 seconds,
// without need of the home page or its play button.
void HomeRewardPanel::PlayRewardGetWithoutJump(ObjectRef cell) {
  const float scale = cell->Scale.x;
  Sequence(cell).Append(Squash(cell, scale + 0.25f, scale - 0.23f, 0.25f)).AppendInterval(0.02f).OnComplete([cell] {
    Land(cell);
  });
}

void HomeRewardPanel::ReceiveRewardData(RewardItem item) const { GameUtils::ReceiveRewardsData({item}, _earnWay); }
