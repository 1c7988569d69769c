/*
 * Connects the shared parts of the check-in's views and takes them through a claim. The claim
 * button and a tap on a due day both raise the manager's OnClaimReward, which this view answers
 * with Claim. The manager then hands out the rewards, and its OnDailyEventDone brings the view to
 * OnClaimDone. Connect has to run first, since filling and claiming use the parts it finds.
 */
#include "home/daily_checkin/views/DailyRewardsView.h"

#include "Tovu/buttons/Tovu_Button.h"
#include "Tovu/motion/BreathAnim.h"
#include "engine/ui/Button.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/views/DailyRewardCell.h"
#include "home/daily_checkin/views/DailyRewardsProgress.h"

using namespace engine;

void DailyRewardsView::Connect(ObjectRef content, std::string_view closeButtonPath) {
  _content = content;
  _closeButton = content->Find<Button>(closeButtonPath);
  _claimBtn = content->Find<Tovu::Tovu_Button>("ClaimBtn");
  _progress = content->Find<DailyRewardsProgress>("Progress");

  _closeButton->OnClick.Add(this, &DailyRewardsView::OnClickClose);
  _claimBtn->Button()->OnClick.Add(OnClickClaim);
  DailyCheckInManager::Instance().OnClaimReward.Add(this, &DailyRewardsView::Claim);
  DailyCheckInManager::Instance().OnDailyEventDone.Add(this, &DailyRewardsView::OnClaimDone);
}

void DailyRewardsView::FillCalendar() {
  _progress->InitBoxes();
  for (int day = 0; day < DailyCheckInManager::LOGIN_DAY_COUNT; ++day) {
    const auto cell = _content->Find<DailyRewardCell>(fmt::format("DailyRewardCell{}", day));
    cell->Init(day, DailyCheckInManager::Instance().DataProvider->GetDayRewardContents(day));
    _dailyRewardCells.push_back(cell);
  }
}

void DailyRewardsView::BreatheClaimButton() { _claimBtn->Object()->GetOrAdd<BreathAnim>()->Play(0, 3); }

void DailyRewardsView::OnClickClaim() {
  DailyCheckInManager::Instance().Delegate->OnClaimBtnClicked();
  DailyCheckInManager::Instance().OnClaimReward();
}

void DailyRewardsView::Claim() {
  _claimBtn->DisableButton();
  _claimBtn->Object()->GetOrAdd<BreathAnim>()->Stop();
  // Without cells the calendar has not been filled yet, so no claim is started.
  if (_dailyRewardCells.empty()) return;
  for (const Handle<DailyRewardCell>& cell : _dailyRewardCells) {
    // The due days are played before the claim starts, as CanClaim turns false once they are
    // recorded as claimed.
    if (cell->CanClaim()) cell->PlayClaimAnimation();
  }
  // Set before the claim starts, because a claim that ends within the call would otherwise find
  // the flag unset and OnClaimDone would skip its work.
  _isClaiming = true;
  _closeButton->Interactable = false;
  DailyCheckInManager::Instance().ShowCollectRewards();
}

void DailyRewardsView::OnClaimDone() {
  // The event also comes when the dialog is closed without a claim. Testing and clearing the flag
  // in one step lets each claim be finished only once.
  if (!std::exchange(_isClaiming, false)) return;
  _progress->PlayCollectedAnim();
  _closeButton->Interactable = true;
}

void DailyRewardsView::ReportClose() {
  DailyCheckInManager::Instance().Delegate->OnDailyCheckInPanelClose();
  DailyCheckInManager::Instance().OnDailyCheckInPanelClose();
}
