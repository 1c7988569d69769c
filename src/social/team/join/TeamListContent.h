#pragma once

#include "social/clients/BaseTeamManager.h"
#include "social/team/join/TeamCell.h"
#include "social/widgets/RowList.h"

namespace engine {
class InputField;
}

namespace Tovu::Team {

/// The teams that are recommended to the player, or those found by name.
class TeamListContent : public engine::Component, public Brisko::ITableViewDataSource {
 public:
  static constexpr const char* CELL_ID = "team_cell";

  /// An empty name shows the recommended teams. Of overlapping calls the last one counts.
  engine::Task<> RefreshTeams(std::string name, bool isForce);

  int GetNumOfSections(Brisko::TableView&) override { return 1; }
  int GetNumOfCellsInSection(Brisko::TableView&, int) override { return static_cast<int>(_teamList.size()); }
  float GetHeightOfCell(Brisko::TableView&, int, int) override { return TeamCell::HEIGHT; }
  engine::Handle<Brisko::TableViewCell> GetTableViewCell(Brisko::TableView& table, int section, int row) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnClickSearchButton();
  void OnClickClearButton();
  engine::Task<TeamList> FetchTeams(std::string name, bool isForce);

  engine::Handle<Brisko::TableView> _tableView;
  engine::Handle<engine::InputField> _inputField;
  RowList<TeamCell> _cells{CELL_ID};
  TeamList _teamList;
  engine::Task<Reading<TeamList>> _recommendation;
  int _latestRefresh = 0;
  bool _isSearching = false;
};

}  // namespace Tovu::Team
