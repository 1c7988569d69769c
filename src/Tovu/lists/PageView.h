#pragma once

#include <vector>

#include "Tovu/lists/PageViewCell.h"
#include "engine/ui/PointerHandlers.h"

namespace Brisko {

/// Stands beside a horizontal scroll view whose content is a row of `PageViewCell`s, and snaps it to whole pages.
class PageView : public engine::Component, public engine::DragHandler {
 public:
  bool Interactable = true;
  float BounceBackTime = 0.2f;
  /// A swipe of more pixels than this turns the page.
  float PageSwipeThreshold = 150;

  int PageIndex() const { return _currPageIndex; }
  /// Each does nothing for the current page.
  void JumpToPage(int index);
  void ScrollToPage(int index, float duration);
  /// `speed` is in canvas units a second.
  void ScrollToPageSmoothly(int index, float speed);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  float PagePosition(int index) const;
  void Halt();
  void GlideTo(int index, float duration);
  void EnterPage(int index);

  engine::ObjectRef _content;
  std::vector<engine::Handle<PageViewCell>> _pageViewCells;
  float _viewWidth = 0;
  engine::Vec2 _startDragPos{0};
  int _currPageIndex = 0;
};

}  // namespace Brisko
