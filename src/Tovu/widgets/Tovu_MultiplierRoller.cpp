/*
 * Sweeps a cursor back and forth over a row of cells and tracks the one beneath it. `Relayout`
 * gathers the cells and selects the first; `StartRoller` then launches the endless sweep and its
 * sound. Each update of the sweep runs `CheckCursor`, so `_selectedCell` is already known when
 * `StopRoller` snaps to it.
 */
#include "Tovu/widgets/Tovu_MultiplierRoller.h"

#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float FIRST_SOUND_DELAY = 0.5f;
constexpr float SNAP_TIME = 0.1f;

}  // namespace

ENGINE_COMPONENT(Tovu_MultiplierRoller);

void Tovu_MultiplierRoller::Bind(Fields& fields) {
  fields("Duration", Duration);
  fields("Ease", Ease);
  fields("SlotWheel", SlotWheel);
  fields("CellDataList", CellDataList);
}

void Tovu_MultiplierRoller::OnCreate() {
  _cursor = Find("Cursor");
  Relayout();
}

void Tovu_MultiplierRoller::Relayout() {
  _cells.clear();
  for (const ObjectRef& child : Find("Mask")->Children()) {
    // Children without a cell component are skipped. The order matters, since the first and last
    // cells give the ends of the sweep.
    if (const Cell cell = child->Get<Tovu_MultiplierRollerCell>()) _cells.push_back(cell);
  }
  ResetCursor();
}

void Tovu_MultiplierRoller::StartRoller() {
  if (_cells.empty()) return;
  Halt();
  _wheelSound = RepeatWheelSound();
  // The sweep runs between outer edges, not centres: a first cell at -200 with a width of 100
  // starts it at -250.
  const Vec2 left(_cells.front()->AnchoredPos().x - _cells.front()->Width() / 2, 0);
  const Vec2 right(_cells.back()->AnchoredPos().x + _cells.back()->Width() / 2, 0);
  _cursor->AnchoredPosition = left;
  _cursorSeq = Sequence(this)
                   .Append(tween::AnchoredMove(_cursor, right, Duration).SetEase(Ease))
                   .Append(tween::AnchoredMove(_cursor, left, Duration).SetEase(Ease))
                   .SetLoops(Tween::ENDLESS)
                   .OnUpdate([this] { CheckCursor(); });
}

void Tovu_MultiplierRoller::StopRoller() {
  Halt();
  if (_selectedCell) tween::AnchoredMove(_cursor, _selectedCell->AnchoredPos(), SNAP_TIME);
}

void Tovu_MultiplierRoller::Halt() {
  _cursorSeq.Kill();
  // Catches the snap from `StopRoller`, which `_cursorSeq` doesn't hold.
  Tween::KillOf(_cursor);
  _wheelSound.Stop();
}

// Between cells the last selection stays, so there is still one to snap to.
void Tovu_MultiplierRoller::CheckCursor() {
  for (const Cell cell : _cells) {
    if (cell == _selectedCell || !cell->IsContainOnHorizontal(_cursor->AnchoredPosition)) continue;
    // The selection moves before either look changes, so `GetCurrentCell` is up to date when the
    // event is raised.
    std::exchange(_selectedCell, cell)->SetSelected(false);
    cell->SetSelected(true);
    return OnRollerChanged(cell);
  }
}

Task<> Tovu_MultiplierRoller::RepeatWheelSound() {
  co_await Seconds(FIRST_SOUND_DELAY);
  while (SlotWheel) {
    Managers::Audio->PlayOneShot(SlotWheel);
    co_await Seconds(Duration);
  }
}

}  // namespace Tovu
