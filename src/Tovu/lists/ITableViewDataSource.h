#pragma once

#include "Tovu/lists/TableViewCell.h"

namespace Brisko {

class TableView;

/// Tells a `TableView` what to show.
class ITableViewDataSource {
 public:
  virtual int GetNumOfSections(TableView& tableView) = 0;
  virtual int GetNumOfCellsInSection(TableView& tableView, int section) = 0;
  virtual float GetHeightOfCell(TableView& tableView, int section, int row) = 0;
  /// A filled cell: one from `TableView::DequeueCell`, or a new, tagged one under `TableView::Content`.
  virtual engine::Handle<TableViewCell> GetTableViewCell(TableView& tableView, int section, int row) = 0;

 protected:
  ~ITableViewDataSource() = default;
};

}  // namespace Brisko
