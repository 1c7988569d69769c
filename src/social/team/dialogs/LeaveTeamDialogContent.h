#pragma once

#include "Tovu/panels/DialogContent.h"

namespace Tovu::Team {

/// Asks before the player leaves the team, or, for its leader, disbands it.
class LeaveTeamDialogContent : public DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/LeaveTeamDialogContent.prefab";

  static engine::Task<engine::Handle<LeaveTeamDialogContent>> Show(engine::ObjectRef parent);

 private:
  void StartHook() override;
  engine::Task<> LeaveTeam();
};

}  // namespace Tovu::Team
