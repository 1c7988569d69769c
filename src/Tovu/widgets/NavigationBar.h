#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tovu {

class NavigationCell;

/// The bottom tab bar: equal tabs under "Buttons", and a "Cursor" that slides to the selected one.
class NavigationBar : public engine::Component {
 public:
  static inline engine::Handle<NavigationBar> Current;

  /// After every click on a tab, the selected one too.
  engine::Event<int> OnClickCell;

  int PageIndex() const { return _pageIndex; }
  /// Selects a tab without animation.
  void Init(int pageIndex);
  void SwitchPage(int index);
  float GetHeight() const { return Object()->SizeDelta.y; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void CollectCells();
  void Relayout();
  bool HasCell(int index) const { return index >= 0 && index < static_cast<int>(_cells.size()); }

  engine::ObjectRef _cursor;
  std::vector<engine::Handle<NavigationCell>> _cells;
  int _pageIndex = 0;
  float _laidOutWidth = 0;
};

}  // namespace Tovu
