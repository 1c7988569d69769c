/*
 * Shows the check-in as a panel, where Init checks for due rewards, and so counts today, before it
 * fills the calendar from the record.
 */
#include "home/daily_checkin/views/DailyRewardsPanel.h"

#include "Tovu/buttons/Tovu_Button.h"
#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "engine/ui/Image.h"
#include "home/daily_checkin/DailyCheckInManager.h"

using namespace engine;

ENGINE_COMPONENT(DailyRewardsPanel);

void DailyRewardsPanel::Init(Color bgColor) {
  Get<Image>()->Color = bgColor;
  if (DailyCheckInManager::Instance().CheckAnyRewardCanClaim()) {
    BreatheClaimButton();
  } else {
    _claimBtn->DisableButton();
  }
  FillCalendar();
}

void DailyRewardsPanel::OnClickClose() {
  // If the lock is refused, the close is not reported either.
  if (!ChoiceLock::Take(Object())) return;
  ReportClose();
  Panel::DestroyPanel(Object());
}
