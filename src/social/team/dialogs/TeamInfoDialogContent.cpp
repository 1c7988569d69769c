/*
 * Shows one team and offers the actions that are open to the player. `Show` opens the dialog and
 * calls `Init`, which fills the header, picks the visible buttons and starts loading the members;
 * the table then takes its rows from `_members`. For a leader, a tap on a member's row leads
 * through the bubble in `_kickOutBg` to the removal dialog. Events of the team manager bring
 * changes back in: one about members runs `Init` again, and one about the player's team updates
 * the figures or closes the dialog.
 */
#include "social/team/dialogs/TeamInfoDialogContent.h"

#include "engine/ui/ScrollView.h"
#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/TeamLogo.h"
#include "social/team/dialogs/EditTeamDialogContent.h"
#include "social/team/dialogs/KickOutMemberDialogContent.h"
#include "social/team/dialogs/LeaveTeamDialogContent.h"

using namespace engine;

namespace Tovu::Team {
namespace {

constexpr float TABLE_TOP_PADDING = 12;

/// Null for a refusal that the player is not told about.
const char* JoinRefusalText(TeamResultCode result) {
  switch (result) {
    case TeamResultCode::TeamFull: return "JoinTeam-FullMember";
    case TeamResultCode::LevelTooLow: return "JoinTeam-RequiredOut";
    case TeamResultCode::AlreadyInTeam: return "JoinTeam-RejoinTeam";
    // Takes in success as well, so `JoinTeam` can pass every result through here.
    default: return nullptr;
  }
}

}  // namespace

ENGINE_COMPONENT(TeamInfoDialogContent);

Task<Handle<TeamInfoDialogContent>> TeamInfoDialogContent::Show(ObjectRef parent, TeamRef teamInfo) {
  const auto body = co_await ShowInDialog<TeamInfoDialogContent>(parent);
  body->Init(std::move(teamInfo));
  co_return body;
}

Task<> TeamInfoDialogContent::ShowBehindBlocker(TeamRef teamInfo) {
  // Lives until the coroutine ends, which is after `Show` has opened and filled the dialog.
  const ClickBlocker::Scope blocker(Utils::GetCurrentUiCanvas());
  co_await Show(Utils::GetCurrentUiCanvas(), teamInfo);
}

void TeamInfoDialogContent::Bind(Fields& fields) {
  DialogContent::Bind(fields);
  fields("TableViewCell", _cells.Template);
}

void TeamInfoDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _closeBtn = Find<Button>("Top/CloseButton");
  _kickOutBg = Find<RowBubble>("KickOutBg");
  _tableView = Find<Brisko::TableView>("TableView");
  // The first `Init` comes before the start hook, and may already have the members.
  _tableView->SetDataSource(this);
  _tableView->SetTopPadding(TABLE_TOP_PADDING);
  // Read here rather than in the start hook, because the first `Init` already needs it, through
  // `LeadsThisTeam`, to decide on the edit button.
  _isLeader = Managers::Team->GetMyTeamRole() == TeamMemberRole::Leader;
}

void TeamInfoDialogContent::StartHook() {
  DialogContent::StartHook();
  const char* leaveText = _isLeader ? "LeaveTeam-Disband" : "LeaveTeam-Leave";
  SetLocalizedString(Find("Team/LeaveButton/Content/Text"), SOCIAL_TEXTS, leaveText);
  _tableView->ScrollRect()->OnValueChanged.Add(_kickOutBg.Get(), &RowBubble::Deselect);

  Find<Button>("Team/JoinButton")->OnClick.Add(this, &TeamInfoDialogContent::OnClickJoinButton);
  Find<Button>("Team/LeaveButton")->OnClick.Add(this, [this] {
    AwaitOpening(LeaveTeamDialogContent::Show(Utils::GetCurrentUiCanvas()));
  });
  Find<Button>("Team/EditButton")->OnClick.Add(this, [this] {
    AwaitOpening(EditTeamDialogContent::Show(Utils::GetCurrentUiCanvas()));
  });
  _kickOutBg->Find<Button>("KickOutButton")->OnClick.Add(this, &TeamInfoDialogContent::OnClickKickOutButton);

  Managers::Team->OnMyTeamChanged.Add(this, &TeamInfoDialogContent::OnMyTeamChanged);
  Managers::Team->OnTeamMemberChanged.Add(this, [this] { Init(Managers::Team->GetMyTeam()); });
}

void TeamInfoDialogContent::Init(TeamRef teamInfo) {
  // The member event passes in the player's current team, which is null when there is none. What
  // is on screen then stays.
  if (!teamInfo) return;
  _teamInfo = std::move(teamInfo);
  Find<TeamLogo>("Team/TeamLogo")->SetLogo(_teamInfo->Logo);
  Find<Text>("Team/TeamName")->Content = _teamInfo->Name;
  ShowFigures();
  const bool isMine = Managers::Team->IsMyTeam(*_teamInfo);
  Find("Team/JoinButton")->SetActive(!isMine);
  Find("Team/LeaveButton")->SetActive(isMine);
  Find("Team/EditButton")->SetActive(LeadsThisTeam());
  _kickOutBg->SetActive(false);
  LoadTeamMembers();
}

// `_isLeader` only says that the player leads a team, while the dialog may be showing a different
// one.
bool TeamInfoDialogContent::LeadsThisTeam() const { return _isLeader && Managers::Team->IsMyTeam(*_teamInfo); }

void TeamInfoDialogContent::ShowFigures() {
  Find<Text>("Team/LabelBg/Test")->Content = _teamInfo->CapacityText();
  Find<Text>("Team/TeamInfo/ScoreCount")->Content = std::to_string(_teamInfo->Score);
  Find<Text>("Team/TeamInfo/HelpsCount")->Content = std::to_string(_teamInfo->WeeklyHelps);
  Find<Text>("Team/TeamInfo/LevelCount")->Content = std::to_string(_teamInfo->RequiredLv);
}

Task<> TeamInfoDialogContent::LoadTeamMembers() {
  _tableView->SetActive(false);
  Find("Loading")->SetActive(true);
  const Reading<MemberList> members = co_await Managers::Team->GetTeamMembers(_teamInfo, false);
  Find("Loading")->SetActive(false);
  // An empty list is reported as a network error. The dialog stays open, and the table is rebuilt
  // without rows.
  if (members.List.empty()) ToastNetworkError();
  // The read has counted the members anew.
  ShowFigures();
  // Assigned before `Rebuild`, because the row count and the contents of the cells both come from
  // `_members`.
  _members = members.List;
  _tableView->SetActive(true);
  _cells.Rebuild(*_tableView);
  _cells.PlayEnterAnimations();
}

Handle<Brisko::TableViewCell> TeamInfoDialogContent::GetTableViewCell(Brisko::TableView& table, int, int row) {
  const auto cell = _cells.Obtain(
      table, [this](TeamMemberCell& made) { made.OnClickMember.Add(this, &TeamInfoDialogContent::OnClickTeamMember); });
  const TeamMemberRef& member = _members.at(row);
  cell->Init(member, row, member->Id == Managers::Team->GetMyTeamMemberId());
  return cell;
}

void TeamInfoDialogContent::OnClickJoinButton() {
  // While teams are still locked for the player, no join is tried: the team page comes up and this
  // dialog makes way for it.
  if (!Managers::Team->IsUnlocked()) {
    Managers::Team->ShowTeamPage();
    Dismiss(RESULT_CLOSE);
  } else if (Managers::Team->GetMyTeam()) {
    Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), SOCIAL_TEXTS, "JoinTeam-Rejoin");
  } else {
    JoinTeam();
  }
}

Task<> TeamInfoDialogContent::JoinTeam() {
  const TeamResultCode result = co_await WithLoading(Utils::GetCurrentUiCanvas(), Managers::Team->JoinTeam(_teamInfo));
  if (result == TeamResultCode::Success) Dismiss(RESULT_CLOSE);
  if (const char* refusal = JoinRefusalText(result)) Tovu_Toast::Show(Object()->Parent(), SOCIAL_TEXTS, refusal);
}

void TeamInfoDialogContent::OnClickTeamMember(Handle<TeamMemberCell> cell) {
  // The bubble offers nothing but removal, so for anyone but the leader of this team a tap does
  // nothing.
  if (!LeadsThisTeam()) return;
  // Leaders cannot remove themselves here, so a tap on the own row only hides a bubble that is
  // open on another.
  if (cell->Member()->Id == Managers::Team->GetMyTeamMemberId()) return _kickOutBg->Hide();
  _kickOutBg->Toggle(cell->Object());
}

void TeamInfoDialogContent::OnClickKickOutButton() {
  const ObjectRef row = _kickOutBg->SelectedRow();
  // Without a selected row there is no member to ask about.
  if (!row) return;
  const TeamMemberRef member = row->Get<TeamMemberCell>()->Member();
  AwaitOpening(KickOutMemberDialogContent::Show(Utils::GetCurrentUiCanvas(), _teamInfo, member));
}

void TeamInfoDialogContent::OnMyTeamChanged() {
  const TeamRef myTeam = Managers::Team->GetMyTeam();
  // Once the player has no team the dialog closes, whichever team it shows.
  if (!myTeam) return Dismiss(RESULT_CLOSE);
  // The event can come before the first `Init`, and a change in the player's team does not touch
  // the figures of another one.
  if (!_teamInfo || !Managers::Team->IsMyTeam(*_teamInfo)) return;
  // The team on show may be a different object from the manager's, so the level that the edit
  // dialog can change is copied across.
  _teamInfo->RequiredLv = myTeam->RequiredLv;
  ShowFigures();
}

// The template can be defined in a source file because it is private and called only from here.
template <class Opening>
Task<> TeamInfoDialogContent::AwaitOpening(Opening opening) {
  EnableButtons(false);
  // Runs when the coroutine ends, by return or by exception. This dialog may be gone by then, so
  // the guard holds a handle and tests it instead of using `this`.
  const ScopeGuard restore([dialog = Handle(this)] {
    if (dialog) dialog->EnableButtons(true);
  });
  co_await opening;
}

void TeamInfoDialogContent::EnableButtons(bool enable) {
  for (const char* path : {"Top/CloseButton", "Team/JoinButton", "Team/LeaveButton", "Team/EditButton"}) {
    // A path without a button is skipped.
    if (const auto button = Find<Button>(path)) button->SetEnabled(enable);
  }
}

}  // namespace Tovu::Team
