/*
 * Plays the golden goods of won levels into a bar and pays out the steps they complete.
 * CheckCollect leads: it shows the pending count, fills the bar, works out the new progress and,
 * if a step was completed, saves it, grants the rewards and brings in the next step's reward.
 * RefreshLeft and SetNewReward load the saved progress again, so it has to be stored before they
 * run. Tasks called without co_await run alongside their caller, and fixed delays keep the two in
 * time.
 */
#include "home/events/golden/HomeEventGolden.h"

#include <algorithm>

#include "Tovu/panels/PopupTweens.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/device/VibrationManager.h"
#include "core/effects/ParticleItem.h"
#include "economy/RewardEarnWay.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/base/ScopeGuard.h"
#include "engine/tasks/Waits.h"
#include "home/HomeController.h"
#include "home/ScaleSteps.h"
#include "home/events/rewards/HomeRewardPanel.h"
#include "level_screens/RewardCell.h"

using namespace engine;
using Tovu::PopupTweens::FadeTo;

ENGINE_COMPONENT(HomeEventGolden);

namespace {

constexpr float SLIDER_DURATION = 0.32f;
/// Seconds between one cell's move and the next one's.
constexpr float CELL_STAGGER = 0.07f;

float Share(int count, int target) { return static_cast<float>(count) / static_cast<float>(target); }

/// Where the cells fan out to, from the bar's own cell.
std::vector<Vec2> GetRewardMiddlePosList(size_t allCount) {
  // Two cells part evenly to both sides. Other counts take the first places of the list below, so
  // a single cell stays where it is.
  if (allCount == 2) return {{30, 0}, {-30, 0}};
  std::vector<Vec2> offsets{{0, 0}, {-52, 0}, {52, 0}, {-88, 0}, {0, 32}, {88, 0}, {-100, 10}, {0, 50}, {100, 10}};
  offsets.resize(allCount, Vec2(0));
  return offsets;
}

void MoveToMiddle(ObjectRef cell, Vec2 offset, float delay) {
  Sequence(cell)
      .AppendInterval(delay)
      .Append(ScaleThrough(cell, {{1.4f, 0.08f}, {1, 0.1f}}))
      .Insert(0.03f, tween::LocalMove(cell, cell->LocalPosition() + Vec3(offset, 0), 0.05f));
}

/// From the top down, then from the left.
void SortRewardList(std::vector<Handle<RewardCell>>& cells) {
  // Negating y puts the highest cell first. GetReward pairs this order with the places from
  // GetRewardArrayPos, which run row by row and from left to right.
  std::ranges::stable_sort(cells, {}, [](Handle<RewardCell> cell) {
    const Vec3 position = cell->Object()->Position();
    return std::pair(-position.y, position.x);
  });
}

}  // namespace

bool HomeEventGolden::IsShow() {
  return Managers::UserData->GetEnterClassicCount() >= Managers::Config->GetGoldenUnlockLevel();
}

void HomeEventGolden::OnCreate() {
  _collectNode = Find("Collection");
  _rewardNode = Find("RewardNode");
  _getGoldImg = _collectNode->Find("Golden");
  _showRewardCell = Find<RewardCell>("RewardItem_1");
  _bar = CountBar(_collectNode->Find("Slider"), _collectNode->Find("Slider/Text"));
}

void HomeEventGolden::Init() {
  const GoldenProgress progress = GoldenProgress::Load();
  const GoldenRewardInfo info = progress.GetRewardInfo();
  _bar.Show(progress.Count, info.Target, Share(progress.Count, info.Target));
  _showRewardCell->SetReward(info.Reward);
}

void HomeEventGolden::RefreshLeft() const { _bar.Show(0, GoldenProgress::Load().GetRewardInfo().Target, 0); }

Task<> HomeEventGolden::CheckCollect() {
  GoldenProgress progress = GoldenProgress::Load();
  if (progress.Pending <= 0) co_return;
  co_await PlayGetGolden(progress.Pending);

  // PlayCollect gets its own copy, so it still works with the old count and target while the next
  // line moves progress on.
  const Task<> filling = PlayCollect(progress);
  const std::vector<RewardItem> rewards = progress.CalculateCurRewards();
  // With nothing earned there is no grant to wait for, so the new count is saved before the
  // animation ends.
  if (rewards.empty()) progress.Store();
  co_await filling;
  if (rewards.empty()) co_return;

  // Progress that earns something is spent in the frame of the grant, so that quitting in between loses nothing.
  progress.Store();
  co_await GetReward(rewards);
  co_await SetNewReward();
}

Task<> HomeEventGolden::PlayGetGolden(int count) {
  const ObjectRef mask = HomeController::GetUIParent()->Find("BlackMask");
  const ObjectRef icon = _getGoldImg;
  icon->Find<Text>("Image/Count")->Content = std::to_string(count);
  // The icon leaves the bar to be shown on the mask, and returns to its parent, hidden, once it
  // has landed.
  icon->SetParent(mask);
  icon->SetLocalPosition(Vec3(0));
  icon->SetActive(true);
  PlaySound(AudioEffects::HomeGoldItemShow);
  // Runs alongside the icon's own motion. The pop takes about 0.65 seconds and the flight 0.53, so
  // the icon lands near 1.18, shortly after the particles at the bar start near 1.10.
  PlayGoldenEffects(mask);

  const Tween pop =
      ScaleThrough(icon, {{3.3f, 0.1f}, {2.3f, 0.16f, Ease::InOutQuad}, {2.7f, 0.13f}, {2.6f, 0.1f, Ease::InOutQuad}})
          .AppendInterval(0.16f);
  co_await pop;
  const Vec3 target = Utils::ConvertLocPosToLocPos(_collectNode->Find("GoldenImg"), mask);
  GameUtils::LocalJumpByParabola(icon, target, 0.53f, -74, 0.3f);
  co_await tween::Scale(icon, 1, 0.53f).SetEase(Ease::InOutSine);

  icon->SetParent(_collectNode);
  icon->SetActive(false);
  PlaySound(AudioEffects::GoldItemGet);
  GameUtils::PlayClickVibrate(15);
  GameUtils::PlayContinuousVibrate(3, 0.05f, 15, VibrationManager::DEFAULT_AMPLITUDE);
}

Task<> HomeEventGolden::PlayGoldenEffects(ObjectRef mask) {
  const ObjectRef light = _getGoldImg->Find("UIParticle");
  co_await Seconds(0.08f);
  FadeTo(mask, 1, 0.08f);
  co_await Seconds(0.09f);
  light->Find<ParticleSystem>("Spark")->Play();
  co_await Seconds(0.3f);
  FadeTo(light, 0, 0.1f);
  co_await Seconds(0.4f);
  FadeTo(mask, 0, 0.4f);
  co_await Seconds(0.23f);
  _collectNode->Find<ParticleItem>("GoldenImg/GetItemFx")->Play();
}

Task<> HomeEventGolden::PlayCollect(GoldenProgress before) {
  ScaleThrough(Object(), {{0.96f, 0.06f}, {1.03f, 0.16f}, {0.98f, 0.06f}, {1, 0.06f}});
  const int target = before.GetRewardInfo().Target;
  const int sum = before.Count + before.Pending;
  // The fill stops at a full bar, while the text is given the whole sum: with 3 on the bar, 4
  // pending and a target of 5, the share is 1 and the sum 7.
  _bar.FillTo(Share(std::min(sum, target), target), SLIDER_DURATION).SetEase(Ease::InQuart);
  _bar.Count(before.Count, sum, target, SLIDER_DURATION).SetEase(Ease::InQuart);
  PlaySound(AudioEffects::Exp);
  co_await Seconds(SLIDER_DURATION);
}

Task<> HomeEventGolden::GetReward(std::vector<RewardItem> rewards) {
  const int count = static_cast<int>(rewards.size());
  const auto panel = co_await RewardPanel::Show(rewards, RewardEarnWay::HomeGolden, HomeController::GetUIParent());
  // Covers an exception in the steps below as well as the normal end, where the last wait has
  // already seen the panel go.
  const ScopeGuard closeIfFailed([panel] { RewardPanel::Abandon(panel); });
  PlaySound(AudioEffects::HomeExpMax);
  Cells cells = co_await FanOutCells(panel, rewards);
  co_await Seconds(static_cast<float>(count) * CELL_STAGGER + 0.33f);

  SortRewardList(cells);
  // GetRewardArrayPos throws above nine cells, a limit that CalculateCurRewards has already kept
  // by merging lines.
  const std::vector<Vec2> ends = HomeRewardPanel::GetRewardArrayPos(count, HomeRewardPanel::ROW_OFFSET_LIST_GOLEN);
  for (int i = 0; i < count; ++i) {
    // Not awaited, so the cells move at the same time, each setting off 0.07 seconds after the one
    // before.
    MoveToEnd(cells[i], ends[i], HomeRewardPanel::GetCellScale(count), static_cast<float>(i) * CELL_STAGGER);
  }
  panel->PlayGetReward(0);
  co_await Seconds(0.55f);
  PlaySound(AudioEffects::Rewards);
  // The new progress is already saved, so the empty bar shows the target of the next step.
  // SetNewReward then fills in what was left over.
  RefreshLeft();
  co_await Until([&panel] { return !panel; });
}

// The rewards must not be empty, as the first line goes to the bar's own cell. CheckCollect
// returns before this point when nothing was earned.
Task<HomeEventGolden::Cells> HomeEventGolden::FanOutCells(Handle<RewardPanel> panel, std::vector<RewardItem> rewards) {
  const std::vector<Vec2> offsets = GetRewardMiddlePosList(rewards.size());
  Cells cells{_showRewardCell};
  // Its line may have grown by merging.
  _showRewardCell->SetReward(rewards.front(), false);
  panel->AddRewardCell(_showRewardCell);
  MoveToMiddle(_showRewardCell->Object(), offsets.front(), 0);

  for (size_t i = 1; i < rewards.size(); ++i) {
    const auto cell = co_await RewardCell::CreateCell(_rewardNode, rewards[i]);
    cell->Object()->SetLocalPosition(Vec3(0));
    panel->AddRewardCell(cell);
    cell->Object()->SetSiblingIndex(cells.back()->Object()->SiblingIndex());
    // The second cell has no delay either, and each later one gets 0.07 seconds more: four cells
    // have delays of 0, 0, 0.07 and 0.14.
    MoveToMiddle(cell->Object(), offsets[i], static_cast<float>(i - 1) * CELL_STAGGER);
    cells.push_back(cell);
  }
  co_return cells;
}

Task<> HomeEventGolden::MoveToEnd(Handle<RewardCell> cell, Vec2 targetPos, float scale, float delay) {
  co_await Seconds(delay);
  const ObjectRef node = cell->Object();
  GameUtils::LocalJumpByParabola2(node, {targetPos, 0}, 0.4f, 127, 0.2f);
  cell->PlayEffects();
  PlaySound(AudioEffects::DropReward);
  // The first squash lasts as long as the hop. On landing, the cell flattens and dips 5.25 below
  // its place, then springs back to it.
  Sequence(node)
      .Append(Squash(node, scale, scale, 0.4f))
      .AppendInterval(0.02f)
      .Append(Squash(node, scale + 0.07f, scale - 0.07f, 0.08f))
      .Join(tween::LocalMoveY(node, targetPos.y - 5.25f, 0.08f).SetEase(Ease::InOutSine))
      .Append(Squash(node, scale, scale, 0.1f))
      .Join(tween::LocalMoveY(node, targetPos.y, 0.08f).SetEase(Ease::InOutSine));
}

Task<> HomeEventGolden::SetNewReward() {
  const GoldenProgress progress = GoldenProgress::Load();
  const GoldenRewardInfo info = progress.GetRewardInfo();
  const auto cell = co_await RewardCell::CreateCell(_rewardNode, info.Reward);
  cell->Object()->SetLocalPosition(Vec3(0));
  cell->Object()->SetScale(0.3f);
  ScaleThrough(cell->Object(), {{1.1f, 0.2f, Ease::OutQuad}, {1, 0.1f, Ease::OutQuad}});
  co_await Seconds(0.3f);

  // RefreshLeft has already emptied the bar, so with nothing left over there is nothing to fill.
  if (progress.Count <= 0) co_return;
  _bar.FillTo(Share(progress.Count, info.Target), SLIDER_DURATION).SetEase(Ease::InSine);
  _bar.Count(0, progress.Count, info.Target, SLIDER_DURATION).SetEase(Ease::Linear);
  co_await Seconds(SLIDER_DURATION);
}
