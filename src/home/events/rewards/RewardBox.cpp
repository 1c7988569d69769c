/*
 * Runs the box of a reward pop-up as two tasks side by side: one moves and animates the box, the
 * other waits for the lid and then throws out the cells. They exchange no signal and keep in step
 * only because both are timed by the same skeleton clips. Drop starts both and keeps the second,
 * so that a caller can wait on Emptied before it moves on. The box makes no cells itself but asks
 * the caller's MakeCell for each one, then places and scales what it gets back.
 */
#include "home/events/rewards/RewardBox.h"

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/Skeleton.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "home/events/rewards/HomeRewardPanel.h"

using namespace engine;

ENGINE_COMPONENT(RewardBox);

namespace {

constexpr const char* JUMP_DOWN = "box_jump_down";
constexpr const char* JUMP_UP_AND_DOWN = "box_jump_up_and_down";

constexpr Vec3 LANDING_POINT{0, -300, 0};
/// Where the cells come out.
constexpr Vec2 MOUTH{0, -200};

}  // namespace

Task<Handle<RewardBox>> RewardBox::Drop(ObjectRef popup, Vec3 startPos, std::vector<RewardItem> rewards,
                                        MakeCell makeCell) {
  const auto box = co_await AddressableUtils::Open<RewardBox>(ResourceUtils::STAR_BOX_SKELETON, popup);
  box->Object()->SetLocalPosition(startPos);
  box->PlayBoxSkeletonAnim();
  // Only this task is kept for Emptied; the box animation runs on unobserved and ends in the
  // looping still pose.
  box->_emptying = box->PlayRewardsShow(std::move(rewards), std::move(makeCell));
  tween::Delay(box, 0.2f, [] { PlaySound(AudioEffects::Rewards); });
  co_return box;
}

Task<> RewardBox::PlayBoxSkeletonAnim() {
  const auto skeleton = Get<Skeleton>();
  co_await Seconds(0.01f);
  PlaySound(AudioEffects::BoxJumpOut);
  GameUtils::LocalJumpByParabola(Object(), LANDING_POINT, 0.45f, 120, 0.18f);
  tween::Scale(Object(), 1, 0.45f);
  co_await skeleton->Play(JUMP_DOWN, false);
  co_await skeleton->Play(JUMP_UP_AND_DOWN, false);
  PlaySound(AudioEffects::BoxOpen);
  PlaySound(AudioEffects::Award);
  co_await skeleton->Play("box_open", false);
  skeleton->Play("box_still", true);
}

Task<> RewardBox::PlayRewardsShow(std::vector<RewardItem> rewards, MakeCell makeCell) {
  const int count = static_cast<int>(rewards.size());
  const std::vector<Vec2> targets = HomeRewardPanel::GetRewardArrayPos(count, HomeRewardPanel::ROW_OFFSET_LIST_BOX);
  const auto skeleton = Get<Skeleton>();
  // Repeats the two jump clips that PlayBoxSkeletonAnim plays before the lid opens, plus 0.3 s
  // that falls within the opening. If the clips there change, this wait must change with them.
  co_await Seconds(GameUtils::GetDurationOfSkeletonAnim(skeleton, JUMP_DOWN) +
                   GameUtils::GetDurationOfSkeletonAnim(skeleton, JUMP_UP_AND_DOWN) + 0.3f);
  for (int i = 0; i < count; ++i) {
    MoveToTarget(makeCell(rewards[i]), targets[i], HomeRewardPanel::GetCellScale(count));
    // The last cell gets this pause too, so Emptied ends 0.1 s after that cell sets off, while its
    // 0.37 s of movement is still under way.
    co_await Seconds(0.1f);
  }
}

void RewardBox::MoveToTarget(ObjectRef cell, Vec2 target, float scale) {
  cell->SetScale(0);
  cell->SetLocalPosition({MOUTH, 0});
  Sequence(cell)
      .Append(tween::Scale(cell, scale + 0.1f, 0.27f).SetEase(Ease::InOutSine))
      .Join(tween::LocalMove(cell, {GetMiddlePosByV2(target), 0}, 0.27f).SetEase(Ease::OutCubic))
      .Append(tween::Scale(cell, scale, 0.1f).SetEase(Ease::InOutSine))
      .Join(tween::LocalMove(cell, {target, 0}, 0.1f).SetEase(Ease::InOutSine));
}

Vec2 RewardBox::GetMiddlePosByV2(Vec2 target) {
  // A target straight above the mouth would divide by zero below, so it simply overshoots by 15
  // upwards.
  if (target.x == 0) return {0, target.y + 15};
  const float x = target.x + std::copysign(10.0f, target.x);
  // Keeps the overshoot on the straight line from the mouth through the target. For (200, 130), x
  // becomes 210 and y is 330 * 210 / 200 - 200 = 146.5.
  return {x, (target.y - MOUTH.y) * x / target.x + MOUTH.y};
}

void RewardBox::Vanish() {
  tween::Scale(Object(), 0, 0.16f).SetEase(Ease::InOutSine).OnComplete([this] { Object()->Destroy(); });
}
