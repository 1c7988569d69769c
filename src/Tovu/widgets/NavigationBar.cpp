/*
 * Spreads the tabs evenly over the bar and keeps the cursor on the selected one. Starting the bar
 * connects the clicks and lays it out, and a change of width repeats the layout. `Init` and
 * `SwitchPage` share `_pageIndex`: the first places the cursor at once, the second slides it.
 */
#include "Tovu/widgets/NavigationBar.h"

#include "Tovu/widgets/NavigationCell.h"
#include "core/utils/UiUtils.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float SLIDE_TIME = 0.3f;

void PlaceAt(SceneObject& object, float x, float width) {
  object.SizeDelta.x = width;
  Vec3 position = object.LocalPosition();
  position.x = x;
  object.SetLocalPosition(position);
}

}  // namespace

ENGINE_COMPONENT(NavigationBar);

void NavigationBar::OnCreate() {
  Current = this;
  _cursor = Find("Cursor");
  CollectCells();
}

void NavigationBar::CollectCells() { _cells = Find("Buttons")->GetAllInChildren<NavigationCell>(); }

void NavigationBar::OnStart() {
  // Again, for tabs that whoever opened the bar has added.
  CollectCells();
  // Adds to the present height, so it must run only once.
  Object()->SizeDelta.y += UiUtils::GetSafeBottom();
  for (int index = 0; HasCell(index); ++index) {
    _cells[index]->OnClick().Add(this, [this, index] {
      // The page switches first, so listeners already see the new `PageIndex`.
      SwitchPage(index);
      OnClickCell(index);
    });
  }
  Relayout();
}

void NavigationBar::OnUpdate() {
  // The window can be resized.
  if (Object()->Size().x != _laidOutWidth) Relayout();
}

void NavigationBar::Relayout() {
  _laidOutWidth = Object()->Size().x;
  for (int index = 0; HasCell(index); ++index) {
    const float width = _laidOutWidth / static_cast<float>(_cells.size());
    // Positions count from the bar's middle: four tabs on a width of 1000 are 250 wide, at -375,
    // -125, 125 and 375.
    PlaceAt(*_cells[index]->Object(), width * (static_cast<float>(index) + 0.5f) - _laidOutWidth / 2, width);
  }
  // Also ends a slide that was heading for a position in the old layout.
  Init(_pageIndex);
}

void NavigationBar::Init(int pageIndex) {
  _pageIndex = pageIndex;
  for (int index = 0; HasCell(index); ++index) _cells[index]->Init(index == pageIndex);
  if (!HasCell(pageIndex)) return;
  const ObjectRef tab = _cells[pageIndex]->Object();
  Tween::KillOf(_cursor);
  PlaceAt(*_cursor, tab->LocalPosition().x, tab->SizeDelta.x);
}

void NavigationBar::SwitchPage(int index) {
  if (!HasCell(index) || index == _pageIndex) return;
  _pageIndex = index;
  Tween::KillOf(_cursor);
  tween::LocalMoveX(_cursor, _cells[index]->Object()->LocalPosition().x, SLIDE_TIME).SetEase(Ease::OutQuart);
  for (int i = 0; HasCell(i); ++i) _cells[i]->SetSelected(i == index);
}

}  // namespace Tovu
