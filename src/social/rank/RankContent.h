#pragma once

#include <optional>

#include "social/widgets/RankedCell.h"
#include "social/widgets/RowList.h"

namespace Tovu::Rank {

/// Base of both boards: the list, and a copy of the player's own row that is pinned to the bottom for as long as that
/// row lies further down.
class RankContent : public engine::Component, public Brisko::ITableViewDataSource {
 public:
  int GetNumOfSections(Brisko::TableView&) override { return 1; }
  float GetHeightOfCell(Brisko::TableView&, int, int) override { return _rowHeight; }

 protected:
  RankContent(const char* cellId, const char* selfCellPath, float rowHeight)
      : _cells(cellId), _selfCellPath(selfCellPath), _rowHeight(rowHeight) {}

  void OnCreate() override;
  bool IsShown() const { return Object()->IsActiveSelf(); }
  void ShowLoading();
  /// `myRank` is that of the pinned row, if there is one. Only a new list gets new rows.
  void ShowBoard(std::optional<int> myRank, bool isNewList);

  engine::Handle<Brisko::TableView> _tableView;
  engine::Handle<RankedCell> _selfCell;
  RowList<RankedCell> _cells;

 private:
  void Bind(engine::Fields& fields) override;
  /// The scroll position from which the player's own row is in view or above it.
  float CalculateThreshold(int myRank);
  void UpdatePinnedRow();

  const char* _selfCellPath;
  float _rowHeight;
  std::optional<int> _myRank;
};

}  // namespace Tovu::Rank
