#pragma once

#include <vector>

#include "Tovu/widgets/Tovu_MultiplierRollerCell.h"
#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace Tovu {

/// A strip of multipliers under "Mask", with a "Cursor" that sweeps over them until it is stopped on one.
class Tovu_MultiplierRoller : public engine::Component {
 public:
  using Cell = engine::Handle<Tovu_MultiplierRollerCell>;

  /// Of one sweep from end to end, and between two wheel sounds.
  float Duration = 1.3f;
  engine::Ease Ease = engine::Ease::InOutCubic;
  engine::SoundRef SlotWheel;
  /// The cursor has entered another cell.
  engine::Event<Cell> OnRollerChanged;
  std::vector<Tovu_MultiplierRollerCellData> CellDataList;

  void StartRoller();
  /// Snaps the cursor onto the selected cell.
  void StopRoller();
  Cell GetCurrentCell() const { return _selectedCell; }
  int GetCurrentCellMultiple() const { return _selectedCell->Multiple(); }
  /// Collects the cells again and resets the selection.
  void Relayout();
  /// Selects the first cell without changing any look.
  void ResetCursor() { _selectedCell = _cells.empty() ? nullptr : _cells.front(); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Halt();
  void CheckCursor();
  engine::Task<> RepeatWheelSound();

  engine::ObjectRef _cursor;
  std::vector<Cell> _cells;
  Cell _selectedCell;
  engine::Tween _cursorSeq;
  engine::Task<> _wheelSound;
};

}  // namespace Tovu
