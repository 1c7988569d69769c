/*
 * Draws one day of the calendar from the manager's record and starts the claim when a due day is
 * tapped. Init stores the index before anything is drawn, since the other methods look up their
 * state by it. The state itself is not kept here but read from the manager each time.
 */
#include "home/daily_checkin/views/DailyRewardCell.h"

#include "core/ScreenHelpers.h"
#include "core/utils/ColorUtils.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/views/DailyRewardItem.h"

using namespace engine;

ENGINE_COMPONENT(DailyRewardCell);

void DailyRewardCell::OnCreate() { Get<Button>()->OnClick.Add(this, &DailyRewardCell::OnClick); }

void DailyRewardCell::Init(int index, const std::vector<RewardItem>& rewards) {
  if (rewards.empty()) return;
  _index = index;
  SetLocalizedString(Find("Title"), "DailyCheckIn", "DailyCheckIn-Day1", {index + 1});
  for (const RewardItem& reward : rewards) {
    // An item may finish loading after this call has returned, so the callback holds its own copy
    // of the reward.
    AddressableUtils::AsyncLoadAsSceneObject(DailyRewardItem::Path, Find("Rewards"))
        .OnCompleted(this, [reward](ObjectRef item) { item->Get<DailyRewardItem>()->Init(reward); });
  }
  ShowState();
}

void DailyRewardCell::ShowState() {
  const RewardState state = DailyCheckInManager::Instance().EachDayClaimState()[_index];
  Find("Mask")->SetActive(state == RewardState::Claimed);
  Find("Tick")->SetActive(state == RewardState::Claimed);
  Find("RedDot")->SetActive(state == RewardState::CanClaim);
  Find("Lock")->SetActive(state == RewardState::NotMeetCondition);

  // On login day 9 the index is (9 - 1) % 7 = 1, the second cell. Before the first login day it is
  // -1, and no cell is framed.
  const bool isToday = _index == DailyCheckInManager::Instance().GetTodayIndex();
  Find("TodayFrame")->SetActive(isToday);
  if (!isToday) return;
  Find<Image>("Board")->Color = ColorUtils::FromString(CURRENT_DAY_COLOR);
  Find<Text>("Title")->Color = Color();
}

bool DailyRewardCell::CanClaim() const {
  return DailyCheckInManager::Instance().EachDayClaimState()[_index] == RewardState::CanClaim;
}

void DailyRewardCell::PlayClaimAnimation() {
  const auto animation = Get<Animation>();
  // A shake must not cut the tick's entrance short.
  if (animation->IsPlaying("DailyRewardCellDone")) return;
  // The choice rests on the state at this moment, so a due day has to be played before its claim
  // is recorded.
  animation->Play(CanClaim() ? "DailyRewardCellDone" : "DailyRewardCellLockedClick");
}

void DailyRewardCell::OnClick() {
  // Played before the event, while the day is still due. The event leads to the view's Claim,
  // which plays the other due days as well and also calls this cell again if it is still due.
  PlayClaimAnimation();
  if (CanClaim()) DailyCheckInManager::Instance().OnClaimReward();
}
