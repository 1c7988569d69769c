#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tovu {

/// A bubble with a button that pops up at the selected row of a list, its child "Arrow" pointing at that row.
class RowBubble : public engine::Component {
 public:
  /// Absent when no row is selected.
  engine::ObjectRef SelectedRow() const { return _selectedRow; }
  /// Selects the row and comes to it, or, if it is the selected one, deselects it.
  void Toggle(engine::ObjectRef row);
  /// Goes away, but keeps the selection.
  void Hide();
  void Deselect();

 private:
  void PopUpAt(engine::Vec3 rowPosition);
  engine::Sequence Shrink();

  engine::ObjectRef _selectedRow;
  engine::Tween _motion;
};

}  // namespace Tovu
