#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tovu/lists/TableView.h"
#include "engine/scene/Templates.h"

namespace Tovu {

/// The row objects that a data source has made for its table.
template <class Row>
class RowList {
 public:
  using Rows = std::vector<engine::Handle<Row>>;

  /// The key of the rows' template.
  std::string Template;

  explicit RowList(const char* cellId) : _cellId(cellId) {}

  /// A recycled row, or else a new one, which is first given to `setUp`.
  template <class SetUp>
  engine::Handle<Row> Obtain(Brisko::TableView& table, SetUp setUp) {
    if (const auto recycled = table.DequeueCell(_cellId)) return recycled.template As<Row>();
    const auto row = engine::Templates::Instantiate(Template, table.Content())->template Get<Row>();
    row->TypeIdentifier = _cellId;
    setUp(*row);
    return _rows.emplace_back(row);
  }

  /// Destroys every row, and has the table ask for those in view.
  void Rebuild(Brisko::TableView& table) {
    for (const auto& row : std::exchange(_rows, {})) {
      row->SetActive(false);
      row->Object()->Destroy();
    }
    table.ReloadData();
  }

  /// Slides the rows in one after the other, and gives the delay for one more.
  float PlayEnterAnimations() const {
    constexpr float STAGGER = 0.03f;
    float delay = 0;
    for (const auto& row : _rows) row->PlayEnterAnimation(std::exchange(delay, delay + STAGGER));
    return delay;
  }

 private:
  const char* _cellId;
  Rows _rows;
};

}  // namespace Tovu
