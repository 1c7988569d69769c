/*
 * Runs the form that creates a team, from typed input to payment. OnCreate finds the widgets that
 * the other methods use, and OnStart empties them and connects the buttons. A click on the create
 * button checks the name and then the coins, and only then starts the request. The coins are taken
 * after the server's answer, in a task that holds copies of the input and never touches the form.
 */
#include "social/team/join/CreateTeamContent.h"

#include "backend/data/InventoryManager.h"
#include "engine/ui/InputField.h"
#include "social/NameRules.h"
#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/RequiredLevel.h"
#include "social/team/join/EditLogoDialogContent.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(CreateTeamContent);

void CreateTeamContent::OnCreate() {
  _teamLogo = Find<TeamLogo>("Bg/TeamLogo");
  _steppers = Find<Steppers>("Bg/Steppers");
  _inputField = Find<InputField>("Bg/InputField");
  Find<Text>("Bg/CreateButton/Content/Price")->Content = std::to_string(CREATE_TEAM_PRICE);
}

/// The page may be kept while the player's level rises.
void CreateTeamContent::OnEnable() { SetUpRequiredLevel(_steppers, Object()->Parent()); }

void CreateTeamContent::OnStart() {
  Clear();
  NameRules::FilterInput(_inputField, Object()->Parent());
  Find<Button>("Bg/LogoButton")->OnClick.Add(this, &CreateTeamContent::ShowEditLogoDialog);
  Find<Button>("Bg/CreateButton")->OnClick.Add(this, &CreateTeamContent::OnClickCreateButton);
}

void CreateTeamContent::Clear() {
  _teamLogo->SetLogo("");
  _inputField->SetValue("");
  _steppers->SetNumber(0);
}

// The blocker lives until this task ends, so it covers the time in which the picker loads and a
// second tap could open another one.
Task<> CreateTeamContent::ShowEditLogoDialog() {
  const ClickBlocker::Scope blocker(Utils::GetCurrentUiCanvas());
  const auto picker = co_await EditLogoDialogContent::Show(Utils::GetCurrentUiCanvas(), _teamLogo->GetLogo());
  // The logo widget is the listener, not the form, so the choice goes straight to SetLogo and is
  // read back with GetLogo when the team is created.
  picker->OnSelectedLogo.Add(_teamLogo.Get(), &TeamLogo::SetLogo);
}

void CreateTeamContent::OnClickCreateButton() {
  const std::string name = NameRules::TypedName(_inputField);
  if (!NameRules::ValidateName(name, Object()->Parent())) return;
  // A balance of exactly 100 is enough. With 99 no request is sent, and the host's callback runs
  // if one was set.
  if (Managers::Inventory->Coin() >= CREATE_TEAM_PRICE) {
    CreateTeam(name, _teamLogo->GetLogo(), _steppers->GetNumber());
  } else if (CoinsNotEnough) {
    CoinsNotEnough();
  }
}

// The strings are taken by value because the task goes on after OnClickCreateButton has returned
// and its local name is gone.
Task<> CreateTeamContent::CreateTeam(std::string name, std::string logo, int requiredLv) {
  const Task<TeamResultCode> request = Managers::Team->CreateTeam(name, logo, requiredLv);
  const TeamResultCode result = co_await WithLoading(Utils::GetCurrentUiCanvas(), request);
  if (result == TeamResultCode::Success) {
    // Paid only on success, so a refused or failed request costs no coins.
    Managers::Inventory->Use(InventoryKeys::COIN, CREATE_TEAM_PRICE, "");
  } else if (result == TeamResultCode::IllegalTeamName) {
    Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), SOCIAL_TEXTS, "Profile-ChangeNameInvalid");
  }
}

}  // namespace Tovu::Team
