/*
 * Lays out rows of differing heights and holds cells only for those in view. A reload asks the
 * data source for counts and heights and stores each row's bottom edge as a running sum; scrolling
 * and resizing then search those sums for the visible range. Rows that leave the range are hidden
 * and binned, and rows that enter it get a cell from the source, which can draw on the bin through
 * `DequeueCell`.
 */
#include "Tovu/lists/TableView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Brisko {

ENGINE_COMPONENT(TableView);

void TableView::Bind(Fields& fields) { fields("RecyclingThreshold", RecyclingThreshold); }

void TableView::OnCreate() { ScrollRect()->OnValueChanged.Add(this, &TableView::OnScrolled); }

Handle<ScrollView> TableView::ScrollRect() const { return Get<ScrollView>(); }

ObjectRef TableView::Content() const { return ScrollRect()->Content; }

float TableView::ViewportHeight() const { return ScrollRect()->Viewport->Size().y; }

void TableView::ReloadData() {
  _cells.clear();
  _recycleBin.clear();
  ComputeCellPositions();
  EnsureVisibleCells();
}

Handle<TableViewCell> TableView::DequeueCell(std::string_view type) {
  const auto found =
      std::ranges::find_if(_recycleBin, [type](const auto& cell) { return cell && cell->TypeIdentifier == type; });
  if (found == _recycleBin.end()) return nullptr;
  const Handle<TableViewCell> cell = *found;
  // Taken out of the bin before it is handed over, so that two rows never get the same cell.
  _recycleBin.erase(found);
  cell->SetActive(true);
  return cell;
}

void TableView::OnUpdate() {
  // The window can be resized.
  if (_cellPositions.empty() || ViewportHeight() == _fittedHeight) return;
  FitContent();
  EnsureVisibleCells();
}

void TableView::OnScrolled() {
  const float position = Content()->AnchoredPosition.y;
  // The distance counts from the last position acted on, not from the last event, so slow
  // scrolling adds up: with a threshold of 5, steps of 2 pass it at the third.
  if (!DataSource() || std::abs(position - _prevAnchoredPosition) < RecyclingThreshold) return;
  EnsureVisibleCells();
  _prevAnchoredPosition = position;
}

void TableView::ComputeCellPositions() {
  _sectionSlots.clear();
  _cellPositions.clear();
  ITableViewDataSource* source = DataSource();
  if (!source) return;

  // Without padding, rows of 50 and 70 in one section and 30 in the next give the edges 50, 120,
  // 150 and the slots 2, 3. An empty section repeats the slot before it.
  float y = _topPadding;
  const int sections = source->GetNumOfSections(*this);
  for (int section = 0; section < sections; ++section) {
    const int rows = source->GetNumOfCellsInSection(*this, section);
    for (int row = 0; row < rows; ++row) _cellPositions.push_back(y += source->GetHeightOfCell(*this, section, row));
    _sectionSlots.push_back(static_cast<int>(_cellPositions.size()));
  }
  if (!_cellPositions.empty()) FitContent();
}

void TableView::FitContent() {
  // `OnUpdate` compares the viewport with this height to notice a resize.
  _fittedHeight = ViewportHeight();
  Content()->SizeDelta = {0, _cellPositions.back() - _fittedHeight + _topPadding + _bottomPadding};
}

void TableView::EnsureVisibleCells() {
  if (_cellPositions.empty() || !DataSource()) return;
  const float top = Content()->AnchoredPosition.y;
  const auto begin = _cellPositions.begin();
  const auto lastRow = _cellPositions.end() - 1;
  // Scrolled past the end, as after a reload with fewer rows, both are the last row.
  const int first = static_cast<int>(std::upper_bound(begin, lastRow, top) - begin);
  const int last = static_cast<int>(std::lower_bound(begin, lastRow, top + ViewportHeight()) - begin);

  // Leaving rows are binned before new ones are asked for, so that their cells can be reused in
  // the same pass.
  std::erase_if(_cells, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= first && index <= last) return false;
    if (cell) {
      cell->SetActive(false);
      _recycleBin.push_back(cell);
    }
    return true;
  });
  for (int index = first; index <= last; ++index) EnsureCellAt(index);
}

void TableView::EnsureCellAt(int index) {
  if (_cells.contains(index)) return;
  // With the slots 2, 3, index 2 falls in section 1 as row 2 - 2 = 0. The upper bound also steps
  // over empty sections.
  const int section = static_cast<int>(std::ranges::upper_bound(_sectionSlots, index) - _sectionSlots.begin());
  const int row = section == 0 ? index : index - _sectionSlots[section - 1];

  const Handle<TableViewCell> cell = DataSource()->GetTableViewCell(*this, section, row);
  const float height = DataSource()->GetHeightOfCell(*this, section, row);
  SceneObject& object = *cell->Object();
  object.SetActive(true);
  object.AnchorMin = object.AnchorMax = object.Pivot = {0.5f, 1};
  object.SizeDelta = {object.SizeDelta.x > 0 ? object.SizeDelta.x : Content()->Size().x, height};
  // Minus the row's top edge: a row of height 70 with its bottom at 120 sits at -50.
  object.AnchoredPosition = {0, height - _cellPositions[index]};
  _cells[index] = cell;
}

}  // namespace Brisko
