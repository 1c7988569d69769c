#pragma once

#include "Tovu/panels/DialogContent.h"
#include "social/team/dialogs/TeamMemberCell.h"
#include "social/widgets/RowBubble.h"
#include "social/widgets/RowList.h"

namespace Tovu::Team {

/// One team with its figures and members, and what the player may do about it: join, leave, edit, remove a member.
class TeamInfoDialogContent : public DialogContent, public Brisko::ITableViewDataSource {
 public:
  static constexpr const char* PATH = "Tovu/Team/Prefabs/TeamInfoDialogContent.prefab";
  static constexpr const char* CELL_ID = "team_member_cell";

  static engine::Task<engine::Handle<TeamInfoDialogContent>> Show(engine::ObjectRef parent, TeamRef teamInfo);
  /// On the current canvas, swallowing taps until it is open.
  static engine::Task<> ShowBehindBlocker(TeamRef teamInfo);

  void Init(TeamRef teamInfo);

  int GetNumOfSections(Brisko::TableView&) override { return 1; }
  int GetNumOfCellsInSection(Brisko::TableView&, int) override { return static_cast<int>(_members.size()); }
  float GetHeightOfCell(Brisko::TableView&, int, int) override { return TeamMemberCell::HEIGHT; }
  engine::Handle<Brisko::TableViewCell> GetTableViewCell(Brisko::TableView& table, int section, int row) override;

 private:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;
  void StartHook() override;
  bool LeadsThisTeam() const;
  void ShowFigures();
  engine::Task<> LoadTeamMembers();

  void OnClickJoinButton();
  engine::Task<> JoinTeam();
  void OnClickTeamMember(engine::Handle<TeamMemberCell> cell);
  void OnClickKickOutButton();
  void OnMyTeamChanged();
  /// Keeps the buttons off until another dialog has opened over this one, or has failed to.
  template <class Opening>
  engine::Task<> AwaitOpening(Opening opening);
  void EnableButtons(bool enable);

  TeamRef _teamInfo;
  /// What the table shows; the team's own list may change under it.
  MemberList _members;
  bool _isLeader = false;
  engine::Handle<Brisko::TableView> _tableView;
  engine::Handle<RowBubble> _kickOutBg;
  RowList<TeamMemberCell> _cells{CELL_ID};
};

}  // namespace Tovu::Team
