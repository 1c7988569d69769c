#pragma once

#include <functional>
#include <vector>

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Skeleton;
}  // namespace engine

class RewardCell;

/// Opens a chest over the level-complete panel. Its rewards jump out, and a tap collects them.
///
/// The rewards are credited as soon as the chest is handed over: the player may leave the game before tapping.
class DoneOpenBoxPanel : public engine::Component {
 public:
  /// Shows the overlay and packs the chest. Coins will fly to `coinHud` and all else to `common`; then `callback` runs.
  engine::Task<> Init(std::vector<RewardItem> rewardItems, std::function<void()> callback, engine::ObjectRef coinHud,
                      engine::ObjectRef common, int rewardIndex, engine::Handle<engine::Skeleton> skeleton);
  engine::Task<> OpenBoxAnim();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  static void Grant(const std::vector<RewardItem>& rewardItems);
  void JumpRewards();
  engine::Task<> OnGetClicked();
  void CollectCoins(engine::Handle<RewardCell> cell);
  void CollectItem(engine::Handle<RewardCell> cell);
  void PlayCommonEffect();
  void LandItem();

  /// Where the tiles land, seen from the chest: for one reward, for two, and so on.
  std::vector<std::vector<engine::Vec2>> _places;
  engine::ObjectRef _targetCoinHud, _targetCommon, _safeArea;
  engine::Handle<engine::Button> _getBtn;
  engine::Handle<engine::Skeleton> _openBoxSkeleton;
  std::function<void()> _onCollectedAction;
  std::vector<engine::Handle<RewardCell>> _rewardCells;
  bool _isPacked = false;
  bool _hasPlayedCommonEffect = false;
};
