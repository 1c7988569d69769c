/*
 * Runs the check-in as a dialog that either offers the claim button or counts down to midnight.
 * Claiming and closing both go through Dismiss, which reports the close and destroys the dialog
 * once it has the lock.
 */
#include "home/daily_checkin/views/DailyRewardsDialog.h"

#include "Tovu/buttons/Tovu_Button.h"
#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "core/utils/TimeUtils.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "home/daily_checkin/DailyCheckInManager.h"

using namespace engine;

ENGINE_COMPONENT(DailyRewardsDialog);

void DailyRewardsDialog::OnStart() {
  Connect(Find("SafeArea/DailyDialogContent"), "Ribbon/CloseButton");
  // This check comes first because it also counts today, and the calendar filled below reads the
  // same record.
  const bool canClaim = DailyCheckInManager::Instance().CheckAnyRewardCanClaim();
  _claimBtn->SetActive(canClaim);
  _content->Find("NextTimeTip")->SetActive(!canClaim);
  if (canClaim) {
    BreatheClaimButton();
  } else {
    CountDownToMidnight();
  }
  FillCalendar();
  DailyCheckInManager::Instance().OnDailyCheckInPanelShow();
}

Routine DailyRewardsDialog::CountDownToMidnight() {
  DateTime tomorrow = TimeUtils::LocalNow();
  tomorrow = {.Year = tomorrow.Year, .Month = tomorrow.Month, .Day = tomorrow.Day + 1};
  const int64_t midnight = TimeUtils::DateTimeToUnixTime(tomorrow);
  // Each tick reads the clock, so time spent in the background counts too.
  for (int64_t left = 1; left > 0;) {
    // Held at zero, so a late tick never shows a negative time. The loop ends one wait after
    // showing zero.
    left = std::max<int64_t>(0, midnight - TimeUtils::GetUnixTimestamp());
    _content->Find<Text>("NextTimeTip/Time")->Content = TimeUtils::FormatTimeLeft(left);
    co_await Seconds(1);
  }
}

void DailyRewardsDialog::Claim() {
  // The base starts the claim before the dialog goes. The claim runs in the manager and does not
  // need the dialog to stay.
  DailyRewardsView::Claim();
  Dismiss();
}

void DailyRewardsDialog::OnClickClose() {
  _claimBtn->DisableButton();
  Dismiss();
  // Announces the end without a claim. This dialog's own OnClaimDone ignores it, since no claim is
  // running.
  DailyCheckInManager::Instance().OnDailyEventDone();
}

void DailyRewardsDialog::Dismiss() {
  if (!ChoiceLock::Take(Object())) return;
  ReportClose();
  Tovu::Tovu_Panel::DestroyPanel(Object());
}
