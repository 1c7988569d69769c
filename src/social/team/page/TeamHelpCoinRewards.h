#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu::Team {

/// The coins for a help, which float up and fade.
class TeamHelpCoinRewards : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/TeamHelpCoinRewards.prefab";

  static engine::Task<engine::Handle<TeamHelpCoinRewards>> Show(engine::ObjectRef parent, int coins,
                                                                engine::Vec3 localPos);
  void SetCoins(int coin);

 private:
  void OnStart() override;
};

}  // namespace Tovu::Team
