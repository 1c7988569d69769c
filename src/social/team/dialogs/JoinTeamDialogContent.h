#pragma once

#include "Tovu/panels/DialogContent.h"

namespace Tovu::Team {

/// Invites the player to the team page.
class JoinTeamDialogContent : public DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/JoinTeamDialogContent.prefab";

  static engine::Task<engine::Handle<JoinTeamDialogContent>> Show(engine::ObjectRef parent);

 private:
  void StartHook() override;
  void OnClickJoinButton();
};

}  // namespace Tovu::Team
