#pragma once

#include "Tovu/panels/DialogContent.h"
#include "Tovu/widgets/Steppers.h"
#include "social/clients/TeamInfo.h"

namespace Tovu::Team {

/// Lets the leader change the level that the team requires.
class EditTeamDialogContent : public DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/EditTeamDialogContent.prefab";

  static engine::Task<engine::Handle<EditTeamDialogContent>> Show(engine::ObjectRef parent);

 private:
  void SetUpHook() override;
  void StartHook() override;
  engine::Task<> OnClickSaveButton();

  engine::Handle<Steppers> _steppers;
  TeamRef _myTeam;
};

}  // namespace Tovu::Team
