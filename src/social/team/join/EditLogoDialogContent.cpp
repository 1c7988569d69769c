/*
 * Builds a grid of the built-in logos inside a dialog and reports the one that is clicked. Show
 * opens the dialog, stores the current logo and returns the picker, so that the caller can listen
 * to OnSelectedLogo. The cells are made once, in StartHook, and a click on one raises the event
 * and closes the dialog.
 */
#include "social/team/join/EditLogoDialogContent.h"

#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/join/TeamLogoCell.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(EditLogoDialogContent);

Task<Handle<EditLogoDialogContent>> EditLogoDialogContent::Show(ObjectRef parent, std::string logo) {
  const auto picker = co_await ShowInDialog<EditLogoDialogContent>(parent);
  picker->SetSelectedLogo(std::move(logo));
  co_return picker;
}

void EditLogoDialogContent::Bind(Fields& fields) {
  DialogContent::Bind(fields);
  fields("TeamLogoCell", _cellTemplate);
}

void EditLogoDialogContent::StartHook() {
  DialogContent::StartHook();
  LoadLogos();
}

void EditLogoDialogContent::LoadLogos() {
  const ObjectRef grid = Find<ScrollView>("TipsBg/Bg/ScrollView")->Content;
  for (const std::string& logo : Managers::Team->GetBuiltinLogoUrls()) {
    const auto cell = Templates::Instantiate(_cellTemplate, grid)->Get<TeamLogoCell>();
    cell->SetLogo(logo);
    // Compared once, while the cell is made. If the current logo is not in the built-in list, no
    // cell is marked.
    cell->SetSelected(logo == _selectLogo);
    cell->OnClickButton.Add(this, &EditLogoDialogContent::OnClickLogo);
  }
}

void EditLogoDialogContent::OnClickLogo(const std::string& logo) {
  // Raised before the dialog is dismissed, because `logo` is a reference that comes from the
  // clicked cell.
  OnSelectedLogo(logo);
  Dismiss(RESULT_CLOSE);
}

}  // namespace Tovu::Team
