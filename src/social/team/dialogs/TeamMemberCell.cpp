/*
 * Fills one row of a team's member list and passes clicks on to a listener. The click handler is
 * added once in SetUpHook and hands over the cell itself, so the listener reads Member() as Init
 * last left it. Init sets the texts, the name's position and the leader marks for both cases, so
 * it can run again with another member.
 */
#include "social/team/dialogs/TeamMemberCell.h"

#include "backend/account/AccountManager.h"
#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/profile/Avatar.h"

using namespace engine;

namespace Tovu::Team {
namespace {

/// The leader's name makes room for the title below it.
constexpr float LEADER_NAME_Y = 18;

}  // namespace

ENGINE_COMPONENT(TeamMemberCell);

void TeamMemberCell::SetUpHook() {
  Find<Button>("Bg")->OnClick.Add(this, [this] { OnClickMember(this); });
  Find<Profile::Avatar>("Bg/Avatar")->EnableButton(false);
}

// `teamMember` must not be null, even for the player's own row. That row takes its name and level
// from the local managers, not from the team's record. The rank is shown from 1, so row 0 reads 1.
void TeamMemberCell::Init(TeamMemberRef teamMember, int rank, bool isSelf) {
  _teamMember = std::move(teamMember);
  ShowEntry(rank + 1, isSelf ? Managers::Account->GetName() : _teamMember->Name, isSelf);
  Find<Profile::Avatar>("Bg/Avatar")->ShowPlayerOr(isSelf, _teamMember->Avatar);
  ShowNumber("LabelBg/HelpsNumber", std::to_string(_teamMember->Helps));
  ShowNumber("LevelsNumber", std::to_string(isSelf ? Managers::Team->GetUserLevel() : _teamMember->Level));
  for (const char* caption : {"Helps", "Levels", "LeaderIcon", "LeaderText"}) ShowCaption(caption);

  const bool isLeader = _teamMember->Role == TeamMemberRole::Leader;
  SetLocalY(Find("Bg/Name"), isLeader ? LEADER_NAME_Y : 0);
  Find("Bg/LeaderIcon")->SetActive(isLeader);
  Find("Bg/LeaderText")->SetActive(isLeader);
}

}  // namespace Tovu::Team
