/*
 * Shows the player's team and saves a change of its required level. The start hook takes the team
 * into `_myTeam` once, and the save handler both compares with it and sends it, so the save button
 * is hooked up only after the team is known to exist.
 */
#include "social/team/dialogs/EditTeamDialogContent.h"

#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/RequiredLevel.h"
#include "social/team/TeamLogo.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(EditTeamDialogContent);

Task<Handle<EditTeamDialogContent>> EditTeamDialogContent::Show(ObjectRef parent) {
  return ShowInDialog<EditTeamDialogContent>(parent);
}

void EditTeamDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _closeBtn = Find<Button>("Bg/CloseButton");
  _steppers = Find<Steppers>("Bg/Steppers");
}

void EditTeamDialogContent::StartHook() {
  DialogContent::StartHook();
  _myTeam = Managers::Team->GetMyTeam();
  // Without a team there is nothing to edit, and the lines below would read through a null
  // reference.
  if (!_myTeam) return Dismiss(RESULT_CLOSE);
  Find<Text>("Bg/TeamName")->Content = _myTeam->Name;
  Find<TeamLogo>("Bg/TeamLogo")->SetLogo(_myTeam->Logo);
  SetUpRequiredLevel(_steppers, Object()->Parent());
  _steppers->SetNumber(_myTeam->RequiredLv);
  Find<Button>("Bg/SaveButton")->OnClick.Add(this, &EditTeamDialogContent::OnClickSaveButton);
}

Task<> EditTeamDialogContent::OnClickSaveButton() {
  const int level = _steppers->GetNumber();
  // An unchanged level sends no request and leaves the dialog open.
  if (level == _myTeam->RequiredLv) co_return;
  const bool isSaved = co_await WithLoading(Object()->Parent(), Managers::Team->UpdateTeam(_myTeam, level));
  if (isSaved) co_return Dismiss(RESULT_CLOSE);
  // The dialog stays open after a failure, with the chosen level still in the stepper.
  Tovu_Toast::ShowNoKey(Object()->Parent(), "Update Failed!");
}

}  // namespace Tovu::Team
