/*
 * Switches between the list of teams and the form that creates one. Starting, resetting and
 * clicking the join button share one path, which shows the list and loads it again. The create tab
 * only changes what is visible, so what was typed there stays until Reset clears it.
 */
#include "social/team/join/NoTeamContent.h"

#include "social/SocialUi.h"
#include "social/team/join/CreateTeamContent.h"
#include "social/team/join/TeamListContent.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(NoTeamContent);

Handle<TeamListContent> NoTeamContent::TeamList() const { return Find<TeamListContent>("TeamListContent"); }

Handle<CreateTeamContent> NoTeamContent::CreateForm() const { return Find<CreateTeamContent>("CreateTeamContent"); }

void NoTeamContent::OnStart() {
  Find<Button>("TabBg/JoinButton")->OnClick.Add(this, &NoTeamContent::OnClickJoinButton);
  Find<Button>("TabBg/CreateButton")->OnClick.Add(this, [this] { ShowJoinTab(false); });
  OnClickJoinButton();
}

void NoTeamContent::Reset() {
  OnClickJoinButton();
  CreateForm()->Clear();
}

void NoTeamContent::OnClickJoinButton() {
  ShowJoinTab(true);
  // An empty name asks for the recommended teams, so coming back to this tab also replaces the
  // result of an earlier search.
  TeamList()->RefreshTeams("", false);
}

void NoTeamContent::ShowJoinTab(bool isJoinTab) {
  // Both tabs are set from the same flag, with opposite values, so they cannot both be chosen.
  ShowTab(Find<Button>("TabBg/JoinButton"), TeamList(), isJoinTab);
  ShowTab(Find<Button>("TabBg/CreateButton"), CreateForm(), !isJoinTab);
}

}  // namespace Tovu::Team
