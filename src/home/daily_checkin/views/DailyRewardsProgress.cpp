/*
 * Draws the row of boxes and the bar from the manager's record. InitBoxes gathers the boxes that
 * are due, and ShowDays then uses that list to choose between a still bar and a growing one.
 * PlayCollectedAnim goes by the same list after the claim, when the record may no longer show
 * those boxes as due.
 */
#include "home/daily_checkin/views/DailyRewardsProgress.h"

#include "Tovu/widgets/ProgressBar.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/daily_checkin/DailyCheckInManager.h"

using namespace engine;

ENGINE_COMPONENT(DailyRewardsProgress);

namespace {

// The share of the bar that belongs to one box, 1 / 5 = 0.2.
constexpr float ONE_BOX = 1.0f / DailyCheckInManager::BOX_COUNT;

}  // namespace

void DailyRewardsProgress::Bind(Fields& fields) { fields("OpenedBoxSprite", OpenedBoxSprite); }

ObjectRef DailyRewardsProgress::Box(int boxIndex) const { return Find(fmt::format("Gift{}", boxIndex)); }

void DailyRewardsProgress::InitBoxes() {
  // Emptied first, so that a repeated call does not list a box twice.
  _canCollectBox.clear();
  for (int i = 0; i < DailyCheckInManager::BOX_COUNT; ++i) InitBox(i);
  ShowDays();
}

void DailyRewardsProgress::InitBox(int boxIndex) {
  const DailyCheckInManager& checkIn = DailyCheckInManager::Instance();
  const ObjectRef box = Box(boxIndex);
  box->Get<Button>()->OnClick.Add(this, [this, boxIndex] { OnClickBox(boxIndex); });
  // For a row begun on day 1 with an interval of 3, the boxes read 3, 6, 9, 12 and 15.
  box->Find<Text>("LevelText")->Content = std::to_string(checkIn.GetBoxLevelCondition(boxIndex));

  const RewardState state = checkIn.EachBoxClaimState()[boxIndex];
  if (state == RewardState::CanClaim) {
    _canCollectBox.push_back(boxIndex);
    box->Find("GiftImg/RedDot")->SetActive(true);
    tween::Delay(box, 0.6f, [box] { box->Get<Animation>()->Play("AppearWithRedDot"); });
  } else if (state == RewardState::Claimed) {
    const auto image = box->Find<Image>("GiftImg");
    image->Sprite = OpenedBoxSprite;
    image->SetNativeSize();
  }
}

void DailyRewardsProgress::ShowDays() {
  const int days = DailyCheckInManager::Instance().LoginDays();
  const auto count = Find<Text>("Record/Count");
  count->Content = std::to_string(days);
  // From 100 days on, the third digit takes the smaller size.
  count->FontSize = days < 100 ? 48 : 38;

  const float progress = DailyCheckInManager::Instance().GetBoxProgressPercent();
  const auto bar = Find<ProgressBar>("Board");
  if (_canCollectBox.empty()) return bar->SetPercent(progress);
  // The bar is seen to reach a box that has come due.
  bar->SetPercent(std::max(0.0f, progress - ONE_BOX));
  // At a progress of 0.6 the bar starts from 0.4 and grows to 0.6. At 0.1 it starts from 0.
  tween::Delay(bar, 0.3f, [bar, progress] { bar->IncreaseTo(progress, 0.8f); });
}

void DailyRewardsProgress::PlayCollectedAnim() {
  for (const int boxIndex : _canCollectBox) {
    // Ends the delayed entrance set up in InitBox, which could otherwise start over the reward
    // animation.
    Tween::KillOf(Box(boxIndex));
    Box(boxIndex)->Get<Animation>()->Play("DailyGiftReward");
  }
}
