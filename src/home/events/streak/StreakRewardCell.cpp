#include "home/events/streak/StreakRewardCell.h"

#include "board/GameUtils.h"
#include "engine/anim/Skeleton.h"
#include "engine/text/Text.h"

using namespace engine;

ENGINE_COMPONENT(StreakRewardCell);
ENGINE_COMPONENT(StreakLoseCell);

namespace {

// The last chest stands a little short of the bar's end, to stay inside the card.
constexpr int LAST_CHEST = 3;
constexpr float LAST_CHEST_INSET = 20;

}  // namespace

void StreakRewardCell::SetReward(int colorIndex, int levelCount, Vec3 localPos, bool isReceived) {
  if (colorIndex == LAST_CHEST) localPos.x -= LAST_CHEST_INSET;
  Object()->SetLocalPosition(localPos);
  Find<Text>("border/Level")->Content = std::to_string(levelCount);

  const auto chest = Object()->GetInChildren<Skeleton>(true);
  GameUtils::SetChestAttachment(chest, colorIndex);
  chest->SetActive(!isReceived);
  Find("doneSign")->SetActive(isReceived);
}
