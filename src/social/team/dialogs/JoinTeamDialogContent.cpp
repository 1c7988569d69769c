/*
 * Shows an invitation with a picture from the team manager, and a button that closes the dialog
 * and then leads to the team page.
 */
#include "social/team/dialogs/JoinTeamDialogContent.h"

#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(JoinTeamDialogContent);

Task<Handle<JoinTeamDialogContent>> JoinTeamDialogContent::Show(ObjectRef parent) {
  return ShowInDialog<JoinTeamDialogContent>(parent);
}

void JoinTeamDialogContent::StartHook() {
  DialogContent::StartHook();
  // The picture is not waited for, so it may appear after the button already works.
  SetSpriteAsync(Find("TipsBg/Bg"), Managers::Team->GetHeadImage(), /*useNativeSize=*/true);
  Find<Button>("JoinButton")->OnClick.Add(this, &JoinTeamDialogContent::OnClickJoinButton);
}

void JoinTeamDialogContent::OnClickJoinButton() {
  Dismiss(RESULT_CLOSE);
  Managers::Team->GoToTeamPage();
}

}  // namespace Tovu::Team
