/*
 * Asks whether to remove a member and sends the request on a yes. `Show` opens the dialog first
 * and fills it through `Init` afterwards, and `KickOut` relies on the team and the member that
 * `Init` stored.
 */
#include "social/team/dialogs/KickOutMemberDialogContent.h"

#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/profile/Avatar.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(KickOutMemberDialogContent);

Task<Handle<KickOutMemberDialogContent>> KickOutMemberDialogContent::Show(ObjectRef parent, TeamRef teamInfo,
                                                                          TeamMemberRef teamMember) {
  // The body exists only once the dialog has been opened, hence the wait before `Init`.
  const auto body = co_await ShowInDialog<KickOutMemberDialogContent>(parent);
  body->Init(std::move(teamInfo), std::move(teamMember));
  co_return body;
}

// `teamMember` must not be null, as its picture and name are read right away.
void KickOutMemberDialogContent::Init(TeamRef teamInfo, TeamMemberRef teamMember) {
  _teamInfo = std::move(teamInfo);
  _teamMember = std::move(teamMember);
  Find<Profile::Avatar>("TipsBg/Bg/Avatar")->SetAvatar(_teamMember->Avatar);
  Find<Text>("TipsBg/Bg/Name")->Content = _teamMember->Name;
}

void KickOutMemberDialogContent::StartHook() {
  DialogContent::StartHook();
  Find<Button>("YesButton")->OnClick.Add(this, &KickOutMemberDialogContent::KickOut);
  Find<Button>("NoButton")->OnClick.Add(this, [this] { Dismiss(RESULT_CLOSE); });
}

Task<> KickOutMemberDialogContent::KickOut() {
  const Task<bool> request = Managers::Team->KickOutMember(_teamInfo, _teamMember);
  const bool isRemoved = co_await WithLoading(Utils::GetCurrentUiCanvas(), request);
  if (isRemoved) Dismiss(RESULT_CLOSE);
}

}  // namespace Tovu::Team
