/*
 * Shows a team's name, logo and capacity in a row, and hands the team to OnViewTeam when the view
 * button is clicked.
 */
#include "social/team/join/TeamCell.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "social/team/TeamLogo.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(TeamCell);

void TeamCell::SetUpHook() {
  // Reads _teamInfo at the click, so after another Init the same handler reports the new team.
  Find<Button>("Bg/ViewButton")->OnClick.Add(this, [this] { OnViewTeam(_teamInfo); });
}

void TeamCell::Init(TeamRef info) {
  _teamInfo = std::move(info);
  Find<Text>("Bg/Name")->Content = _teamInfo->Name;
  Find<TeamLogo>("Bg/Logo")->SetLogo(_teamInfo->Logo);
  Find<Text>("Bg/LabelBg/Text")->Content = _teamInfo->CapacityText();
}

}  // namespace Tovu::Team
