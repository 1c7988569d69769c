/*
 * Collects stars towards reward boxes and pays out every full box in one pop-up. CheckCollect
 * moves the stars from the last games into the shown count, and once a box is full it waits its
 * turn and calls ShowBoxReward. There the reward panel owns the presentation, while RewardBox
 * throws the cells into it. The task ends only when that panel has gone, which keeps later home
 * events waiting.
 */
#include "home/events/star_box/HomeEventStarBox.h"

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/base/ScopeGuard.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/events/rewards/RewardBox.h"
#include "home/events/star_box/StarBoxPanel.h"
#include "level_screens/RewardCell.h"

using namespace engine;

ENGINE_COMPONENT(HomeEventStarBox);

namespace {

constexpr int STARS_PER_BOX = ConfigManager::STARBOX_INTERVAL;

}  // namespace

void HomeEventStarBox::OnCreate() {
  _bar = CountBar(Find("Slider"), Find("Text"));
  Get<Button>()->OnClick.Add(this, &HomeEventStarBox::OnClickBtn);
}

void HomeEventStarBox::Init() {
  const int stars = Managers::UserData->StarBoxCurGet();
  _bar.Show(stars, STARS_PER_BOX, GetRealSliderValue(stars, STARS_PER_BOX));
}

void HomeEventStarBox::OnClickBtn() const {
  if (IsFinish) StarBoxPanel::Show();
}

Task<> HomeEventStarBox::CheckCollect() {
  UserDataManager& user = *Managers::UserData;
  const int shown = user.StarBoxCurGet();
  const int total = shown + user.StarBoxGameGet();
  if (total > shown) {
    // Settled before the stars fly, so a repeated call cannot count them twice.
    user.SetStarBoxGameGet(0);
    user.SetStarBoxCurGet(total);
    co_await TakeIn(ResourceUtils::FLY_STAR, _bar, shown, total, STARS_PER_BOX);
  }
  if (total < STARS_PER_BOX) co_return;
  co_await WaitForTurn();
  co_await ShowBoxReward(total);
}

Task<> HomeEventStarBox::ShowBoxReward(int total) {
  // One line for each full box. If a box took 10 stars, 34 stars would make three lines and leave
  // 4 on the bar.
  const std::vector<RewardItem> boxes(total / STARS_PER_BOX, {RewardType::Coin, STARBOX_COIN_COUNT});
  const std::vector<RewardItem> rewards = RewardPanel::SetRewardItemsMax9(boxes);
  // The stars are spent in the frame in which the pop-up grants the coins.
  Managers::UserData->SetStarBoxCurGet(total % STARS_PER_BOX);
  const auto panel = co_await RewardPanel::Show(rewards, RewardEarnWay::HomeStarBox);
  // Also runs on the normal way out, but by then the panel has already gone.
  const ScopeGuard closeIfFailed([panel] { RewardPanel::Abandon(panel); });

  const RewardBox::MakeCell makeCell = [panel](const RewardItem& line) {
    const auto cell = AddressableUtils::OpenNow<RewardCell>(ResourceUtils::REWARD_CELL, panel->Object());
    cell->SetReward(line);
    // Registers the cell with the panel as it is thrown, so the panel's list grows while the box
    // empties.
    panel->AddRewardCell(cell);
    return cell->Object();
  };
  // Drop sets a local position, so the icon's place is first converted into the panel's space.
  const Vec3 start = Utils::ConvertLocPosToLocPos(Find("IconNode"), panel->Object());
  const auto box = co_await RewardBox::Drop(panel->Object(), start, rewards, makeCell);
  // Both listeners are added before PlayGetReward, so neither can miss the collecting: the bar
  // falls to the remaining stars and the box shrinks away.
  panel->OnGetRewardEvent.Add(this, &HomeEventStarBox::Refresh);
  panel->OnGetRewardEvent.Add(box.Get(), &RewardBox::Vanish);
  panel->PlayGetReward(RewardBox::CLICK_DELAY);
  co_await box->Emptied();
  co_await Until([&panel] { return !panel; });
}
