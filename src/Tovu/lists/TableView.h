#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Tovu/lists/ITableViewDataSource.h"

namespace engine {
class ScrollView;
}

namespace Brisko {

/// A vertical list beside a scroll view. Only the rows in view have cells; the others' are reused.
/// The scroll view's content is stretched over the viewport, with its pivot at the top.
class TableView : public engine::Component {
 public:
  /// How far the list must scroll before the cells are looked over again.
  float RecyclingThreshold = 5;

  /// `source` is a component, or another `Tracked`; the table lets go of it when it is destroyed.
  template <class Source>
  void SetDataSource(Source* source) {
    _dataSource = source;
    _dataSourceLife = source;
  }
  ITableViewDataSource* DataSource() const { return _dataSourceLife.IsAlive() ? _dataSource : nullptr; }

  engine::Handle<engine::ScrollView> ScrollRect() const;
  /// The parent for new cells.
  engine::ObjectRef Content() const;

  /// Forgets every cell and asks for the visible ones anew. The data source destroys its old cells first.
  void ReloadData();
  /// A hidden cell with this tag, made active again; absent when there is none.
  engine::Handle<TableViewCell> DequeueCell(std::string_view type);
  /// These take effect with the next `ReloadData`.
  void SetTopPadding(float top) { _topPadding = top; }
  void SetBottomPadding(float bottom) { _bottomPadding = bottom; }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnScrolled();

  float ViewportHeight() const;
  void ComputeCellPositions();
  void FitContent();
  void EnsureVisibleCells();
  void EnsureCellAt(int index);

  ITableViewDataSource* _dataSource = nullptr;
  engine::Lifetime _dataSourceLife;
  /// The rows up to and including each section.
  std::vector<int> _sectionSlots;
  /// From the top of the content to each row's bottom edge.
  std::vector<float> _cellPositions;
  std::map<int, engine::Handle<TableViewCell>> _cells;
  std::vector<engine::Handle<TableViewCell>> _recycleBin;
  float _topPadding = 0;
  float _bottomPadding = 0;
  float _prevAnchoredPosition = 0;
  float _fittedHeight = 0;
};

}  // namespace Brisko
