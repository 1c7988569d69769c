/*
 * Shows one reward as an icon and an amount, keeps it in Reward for the panel to grant later, and
 * starts or stops the cell's particles.
 */
#include "home/events/rewards/HomeRewardCell.h"

#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "core/effects/ParticleItem.h"

using namespace engine;

ENGINE_COMPONENT(HomeRewardCell);

Task<Handle<HomeRewardCell>> HomeRewardCell::CreateCell(ObjectRef parent) {
  return AddressableUtils::Open<HomeRewardCell>(ResourceUtils::HOME_REWARD_CELL, parent);
}

void HomeRewardCell::SetReward(RewardItem reward, bool changeIcon) {
  Reward = reward;
  // For an infinity type Count is a length of time and is formatted as one. Other types show a
  // Count of 5 as x5.
  Find<Text>("Text")->Content =
      reward.Type.IsInfinity() ? GameUtils::GetFormatTimeString(reward.Count) : fmt::format("x{}", reward.Count);
  if (changeIcon) SetSpriteAsync(Find("Icon"), reward.Type.GetRewardIcon());
}

void HomeRewardCell::PlayEffects() {
  if (const auto particles = Object()->GetInChildren<ParticleItem>()) particles->Play();
}

void HomeRewardCell::StopEffects() {
  if (const auto particles = Object()->GetInChildren<ParticleItem>()) particles->Stop();
}
