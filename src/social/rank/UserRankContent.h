#pragma once

#include "engine/tasks/Task.h"
#include "social/clients/RankData.h"
#include "social/rank/RankContent.h"

namespace Tovu::Rank {

/// The board of the best players.
class UserRankContent : public RankContent {
 public:
  static constexpr const char* CELL_ID = "user_rank_cell";

  UserRankContent();
  /// Does nothing while another tab is showing.
  engine::Task<> LoadUsersRanking();

  int GetNumOfCellsInSection(Brisko::TableView&, int) override { return static_cast<int>(_userRankingList.size()); }
  engine::Handle<Brisko::TableViewCell> GetTableViewCell(Brisko::TableView& table, int section, int row) override;

 private:
  UserRankList _userRankingList;
  UserRankRef _myRankData;
};

}  // namespace Tovu::Rank
