#pragma once

#include "engine/tasks/Task.h"
#include "social/rank/RankContent.h"
#include "social/rank/TeamRankCell.h"
#include "social/widgets/RowBubble.h"

namespace Tovu::Rank {

/// The board of the best teams. A tap on another team's row offers to view that team.
class TeamRankContent : public RankContent {
 public:
  static constexpr const char* CELL_ID = "team_rank_cell";

  TeamRankContent() : RankContent(CELL_ID, "SelfTeamRankCell", TeamRankCell::HEIGHT) {}
  /// Does nothing while another tab is showing.
  engine::Task<> LoadTeamsRanking(bool isForce);

  int GetNumOfCellsInSection(Brisko::TableView&, int) override { return static_cast<int>(_teamRankingList.size()); }
  engine::Handle<Brisko::TableViewCell> GetTableViewCell(Brisko::TableView& table, int section, int row) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Task<> UpdateMyTeamData();
  void OnClickViewTeam(engine::Handle<TeamRankCell> cell);
  void OnClickViewButton();

  engine::Handle<RowBubble> _viewBg;
  TeamRankList _teamRankingList;
  /// Null unless the player has a team whose rank is known.
  TeamRankRef _myTeamData;
};

}  // namespace Tovu::Rank
