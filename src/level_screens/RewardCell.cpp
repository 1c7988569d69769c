/*
 * Shows one reward as an icon with its amount. CreateCell opens the template and fills it, while
 * SetReward can also refill an existing cell, with or without a new icon.
 */
#include "level_screens/RewardCell.h"

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

std::string AmountText(const RewardItem& reward) {
  // An infinite reward's count is a length of time. Otherwise 250 coins read "250", and 3 of
  // something else read "x3".
  if (reward.Type.IsInfinity()) return GameUtils::GetFormatTimeString(reward.Count);
  return (reward.Type == RewardType::Coin ? "" : "x") + std::to_string(reward.Count);
}

}  // namespace

ENGINE_COMPONENT(RewardCell);

Task<Handle<RewardCell>> RewardCell::CreateCell(ObjectRef parent, std::optional<RewardItem> item) {
  const auto cell = co_await AddressableUtils::Open<RewardCell>(ResourceUtils::REWARD_CELL, parent);
  // Not awaited, so the cell is returned even if its icon is still loading.
  if (item) cell->SetReward(*item, /*changeIcon=*/true);
  co_return cell;
}

void RewardCell::Init() {
  _icon = Find<Image>("Icon");
  _count = Find<Text>("Text");
  _canvasGroup = Object()->GetOrAdd<CanvasGroup>();
  _particleNode = Find("RewardLight");
}

Task<> RewardCell::SetReward(RewardItem reward, bool changeIcon) {
  FadeIn(0.2f);
  Reward = reward;
  // The amount waits for the icon, so a new number never stands beside the old picture.
  if (changeIcon) co_await SetSpriteAsync(_icon, reward.Type.GetRewardIcon());
  _count->Content = AmountText(reward);
}

Tween RewardCell::FadeIn(float duration) { return tween::Fade(_canvasGroup, 1, duration); }

void RewardCell::ShowLight(bool show) {
  if (_particleNode) _particleNode->SetActive(show);
}
