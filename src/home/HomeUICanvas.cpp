/*
 * Keeps the shop and the home page side by side and slides them, with the line between them, when
 * `CurPage` changes. `SwitchPage` and a tap on a tab share `OnClickNavigationCell`, which checks
 * the index and stores the page. `SlidePages` derives the positions from the canvas width, so
 * start and resize use it too, completing the tween at once.
 */
#include "home/HomeUICanvas.h"

#include <stdexcept>

#include "Tovu/widgets/NavigationBar.h"
#include "core/ScreenHelpers.h"
#include "economy/store/shop/ShopDialogContent.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(HomeUICanvas);

namespace {

constexpr float SWITCH_TIME = 0.83f;
/// The gap between the two pages.
constexpr float LINE_WIDTH = 28;
/// What the shop's list keeps free for the navigation bar.
constexpr int SHOP_BOTTOM = 174;

}  // namespace

void HomeUICanvas::OnCreate() {
  _navigationBar = Find<Tovu::NavigationBar>("NavigationBar");
  _clickMaskNode = Find("ClickMask");
  _homePage = Find("HomePage");
  _shopPage = Find("ShopPage");
  _line = Find("Line");
}

void HomeUICanvas::OnStart() {
  const auto shop = _shopPage->Find<ShopDialogContent>("SafeArea/ShopDialogContent");
  shop->SetContentBottom(static_cast<int>(UiUtils::GetSafeBottom()) + SHOP_BOTTOM);
  shop->HideCloseBtn();

  SlidePages().Complete();
  _navigationBar->Init(static_cast<int>(CurPage));
  _navigationBar->OnClickCell.Add(this, &HomeUICanvas::OnClickNavigationCell);
}

void HomeUICanvas::OnUpdate() {
  // The window can be resized.
  if (Object()->Size().x != _screenWidth) SlidePages().Complete();
}

void HomeUICanvas::SetClickMask(bool isMask) {
  if (isMask) _clickMaskNode->SetAsLastSibling();
  _clickMaskNode->SetActive(isMask);
}

void HomeUICanvas::SwitchPage(NaviationPage page) {
  _navigationBar->SwitchPage(static_cast<int>(page));
  OnClickNavigationCell(static_cast<int>(page));
}

void HomeUICanvas::OnClickNavigationCell(int index) {
  const auto page = static_cast<NaviationPage>(index);
  // Checked before `CurPage` changes, so a bad index leaves the page as it was.
  if (page != NaviationPage::Shop && page != NaviationPage::Home) throw std::out_of_range("there is no such page");
  if (std::exchange(CurPage, page) != page) SlidePages();
}

Tween HomeUICanvas::SlidePages() {
  _screenWidth = Object()->Size().x;
  const float stride = _screenWidth + LINE_WIDTH;
  // On a canvas 1080 wide the stride is 1108. With home open, home lies at 0, the line at -554 and
  // the shop at -1108; with the shop open, at 1108, 554 and 0.
  const float homeX = CurPage == NaviationPage::Home ? 0 : stride;
  const auto slide = [](ObjectRef node, float x) {
    return tween::LocalMoveX(node, x, SWITCH_TIME).SetEase(Ease::OutQuart);
  };
  // Two slides must not move the same nodes at once.
  _slide.Kill();
  _slide = Sequence(this)
               .Append(slide(_homePage, homeX))
               .Join(slide(_line, homeX - stride / 2))
               .Join(slide(_shopPage, homeX - stride));
  return _slide;
}

void HomeUICanvas::OnCheat() { AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::CHEAT_PANEL, Object()); }
