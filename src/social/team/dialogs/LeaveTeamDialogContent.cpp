/*
 * Asks for confirmation and then leaves the team, with one dialog for the leader and for other
 * members. The role is read once, when the dialog starts, and only picks the texts; the request is
 * the same for both.
 */
#include "social/team/dialogs/LeaveTeamDialogContent.h"

#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(LeaveTeamDialogContent);

Task<Handle<LeaveTeamDialogContent>> LeaveTeamDialogContent::Show(ObjectRef parent) {
  return ShowInDialog<LeaveTeamDialogContent>(parent);
}

void LeaveTeamDialogContent::StartHook() {
  DialogContent::StartHook();
  const bool isLeader = Managers::Team->GetMyTeamRole() == TeamMemberRole::Leader;
  SetTitle(SOCIAL_TEXTS, isLeader ? "LeaveTeam-TitleLeader" : "LeaveTeam-Title");
  SetLocalizedString(Find("TipsBg/Desc"), SOCIAL_TEXTS, isLeader ? "LeaveTeam-DescLeader" : "LeaveTeam-Desc");
  SetLocalizedString(Find("LeaveButton/Content/Tovu_Text"), SOCIAL_TEXTS,
                     isLeader ? "LeaveTeam-Disband" : "LeaveTeam-Leave");
  Find<Button>("LeaveButton")->OnClick.Add(this, &LeaveTeamDialogContent::LeaveTeam);
  Find<Button>("CancelButton")->OnClick.Add(this, [this] { Dismiss(RESULT_CLOSE); });
}

Task<> LeaveTeamDialogContent::LeaveTeam() {
  const TeamResultCode result = co_await WithLoading(Object()->Parent(), Managers::Team->LeaveTeam());
  // Not being in a team any more is what the player asked for, so that result counts as done and
  // shows no error.
  if (result != TeamResultCode::Success && result != TeamResultCode::LeaveTeamNotInTeam) ToastNetworkError();
  // Closes after a failure too, unlike the dialog that removes a member.
  Dismiss(RESULT_CLOSE);
}

}  // namespace Tovu::Team
