/*
 * Turns a product's reward lines into children of this object, one cell each.
 */
#include "economy/store/ProductContents.h"

#include "core/ScreenHelpers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/scene/Fields.h"
#include "level_screens/RewardCell.h"

using namespace engine;

ENGINE_COMPONENT(ProductContents);

void ProductContents::Bind(Fields& fields) { fields("Coins", _coins); }

void ProductContents::Show(const std::string& productId) {
  // Removes what an earlier call has built, so that showing a second product does not add to the
  // first.
  Object()->DestroyChildren();
  for (const RewardItem& line : Managers::Iap->GetProductRewards(productId)) {
    // Without the text, coins get a cell like any other line.
    if (_coins && line.Type == RewardType::Coin) {
      _coins->Get<Text>()->Content = std::to_string(line.Count);
    } else {
      AddressableUtils::OpenNow<RewardCell>(CELL, Object())->SetReward(line, true);
    }
  }
}
