#pragma once

#include "Tovu/panels/DialogContent.h"
#include "social/clients/TeamInfo.h"

namespace Tovu::Team {

/// Asks the leader before a member is removed. It stays open if that fails.
class KickOutMemberDialogContent : public DialogContent {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/KickOutMemberDialogContent.prefab";

  static engine::Task<engine::Handle<KickOutMemberDialogContent>> Show(engine::ObjectRef parent, TeamRef teamInfo,
                                                                       TeamMemberRef teamMember);
  void Init(TeamRef teamInfo, TeamMemberRef teamMember);

 private:
  void StartHook() override;
  engine::Task<> KickOut();

  TeamRef _teamInfo;
  TeamMemberRef _teamMember;
};

}  // namespace Tovu::Team
