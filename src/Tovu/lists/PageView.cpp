/*
 * Snaps a horizontally dragged row of pages to a single page. The end of a drag and a scroll
 * request both lead to `GlideTo`, which sets the index first and then tweens the content; the
 * page's callback waits for that tween to complete. A jump skips the tween and calls it at once.
 * Page offsets rest on the viewport width read at creation.
 */
#include "Tovu/lists/PageView.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Brisko {

ENGINE_COMPONENT(PageView);
ENGINE_COMPONENT(PageViewCell);

void PageView::Bind(Fields& fields) {
  fields("Interactable", Interactable);
  fields("BounceBackTime", BounceBackTime);
  fields("PageSwipeThreshold", PageSwipeThreshold);
}

void PageView::OnCreate() {
  const auto scrollView = Get<ScrollView>();
  // The snap takes the place of a glide.
  scrollView->Inertia = false;
  _content = scrollView->Content;
  _pageViewCells = _content->GetAllInChildren<PageViewCell>();
  _viewWidth = scrollView->Viewport->Size().x;
  for (const auto& page : _pageViewCells) page->Object()->SetSize(scrollView->Viewport->Size());
}

float PageView::PagePosition(int index) const {
  // With a width of 400, page 2 lies at -800. An index past either end gets the nearest page's
  // offset, and an empty row gives 0.
  const int lastPage = std::max(static_cast<int>(_pageViewCells.size()) - 1, 0);
  return -_viewWidth * static_cast<float>(std::clamp(index, 0, lastPage));
}

void PageView::JumpToPage(int index) {
  if (std::exchange(_currPageIndex, index) == index) return;
  Halt();
  _content->AnchoredPosition.x = PagePosition(index);
  EnterPage(index);
}

void PageView::ScrollToPage(int index, float duration) {
  if (index != _currPageIndex) GlideTo(index, duration);
}

void PageView::ScrollToPageSmoothly(int index, float speed) {
  ScrollToPage(index, speed > 0 ? std::abs(_content->AnchoredPosition.x - PagePosition(index)) / speed : 0);
}

void PageView::OnBeginDrag(const PointerEvent& event) {
  if (!Interactable) return;
  _startDragPos = event.Position;
  // A glide still running would go on moving the content under the finger.
  Tween::KillOf(_content);
}

void PageView::OnEndDrag(const PointerEvent& event) {
  if (!Interactable || _pageViewCells.empty() || _viewWidth <= 0) return;
  const float swipe = event.Position.x - _startDragPos.x;
  // With a width of 400, a swipe of -160 from page 1 that moves the content as far gives 1.4. That
  // alone would round back to 1; the step for passing the threshold makes it 2.4, which rounds to
  // 2.
  float page = -_content->AnchoredPosition.x / _viewWidth;
  // A drag of more than half a page is carried by the rounding alone.
  if (std::abs(swipe) > PageSwipeThreshold && std::abs(swipe) < _viewWidth / 2) page += swipe > 0 ? -1 : 1;
  const int lastPage = static_cast<int>(_pageViewCells.size()) - 1;
  GlideTo(std::clamp(static_cast<int>(std::lrint(page)), 0, lastPage), BounceBackTime);
}

void PageView::Halt() {
  Get<ScrollView>()->StopMovement();
  Tween::KillOf(_content);
}

void PageView::GlideTo(int index, float duration) {
  _currPageIndex = index;
  // This must come before the new tween is made, since it kills whatever tween the content has.
  Halt();
  // Beyond an end the scroll view springs back as well, and must not keep the speed that this gives it.
  tween::AnchoredMoveX(_content, PagePosition(index), duration)
      .SetLink(this)
      .OnUpdate([this] { Get<ScrollView>()->StopMovement(); })
      .OnComplete([this, index] { EnterPage(index); });
}

void PageView::EnterPage(int index) {
  if (index < 0 || index >= std::ssize(_pageViewCells) || !_pageViewCells[index]) return;
  // The copy keeps the callable alive while it runs, even if it replaces `OnEnterPage`.
  if (const auto onEnter = _pageViewCells[index]->OnEnterPage) onEnter();
}

}  // namespace Brisko
