/*
 * Loads one item per entry of the delegate's list, then sorts, places and slides them in. The
 * delegate must be set before `StartHook`, which starts the loading. Items report clicks through
 * events: a buy click goes to the purchase manager with `Route`, a click for more offers ends the
 * page with `RESULT_MORE_OFFER`. After a purchase the page drops what the delegate no longer shows
 * and closes the gap.
 */
#include "economy/store/shop/ShopDialogContent.h"

#include <algorithm>

#include "core/ScreenHelpers.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/shop/ShopDelegate.h"
#include "economy/store/shop/ShopMoreOffersItem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr Vec2 TOP_CENTER{0.5f, 1};
/// The items slide in one after another, each a little too far.
constexpr float ENTER_GAP = 0.066f;
// How far past its resting place an item goes before it settles, in the units of its local
// position.
constexpr float ENTER_OVERSHOOT = 74;

}  // namespace

ENGINE_COMPONENT(ShopDialogContent);

void ShopDialogContent::Margins::Bind(Fields& fields) {
  fields("Left", Left);
  fields("Right", Right);
  fields("Top", Top);
  fields("Bottom", Bottom);
}

Task<Handle<ShopDialogContent>> ShopDialogContent::Show(ObjectRef parent, std::shared_ptr<IShopDelegate> shopDelegate,
                                                        std::string route) {
  const auto content = co_await AddressableUtils::Open<ShopDialogContent>(PATH, parent);
  content->SetDelegate(std::move(shopDelegate));
  content->Route = std::move(route);
  co_return content;
}

// Always builds a new `ShopDelegate`, so the mini shop's short list does not carry over.
Task<> ShopDialogContent::ShowMoreOffers(ObjectRef parent, std::string route) {
  const auto fullShop = std::make_shared<ShopDelegate>();
  const auto content = co_await Show(parent, fullShop, route);
  co_await content->GetResult();
}

void ShopDialogContent::Bind(Fields& fields) {
  DialogContent::Bind(fields);
  fields("Padding", Padding);
  fields("Spacing", Spacing);
}

void ShopDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _list = Find<ScrollView>("ShopList")->Content;
  Managers::Iap->OnPurchaseFinished.Add(this, &ShopDialogContent::OnPurchaseFinish);
}

void ShopDialogContent::StartHook() {
  DialogContent::StartHook();
  // Not awaited: the page starts at once, and the items appear when all have loaded.
  InitAsync();
  // Makes the ribbon taller by the notch, on top of its height in the prefab.
  _ribbon->Object()->SizeDelta.y += UiUtils::GetNotchHeight();
  Managers::Iap->OnIAPShowing(Route);
}

void ShopDialogContent::HideCloseBtn() {
  _closeBtn->SetActive(false);
  // Sets the result without dismissing the page, so whoever awaits `GetResult` can go on.
  SetResult(RESULT_CLOSE);
}

// May be called before the items have loaded, since `InitAsync` lays out again with the new
// padding.
void ShopDialogContent::SetContentBottom(int bottom) {
  Padding.Bottom = bottom;
  Relayout();
}

Task<> ShopDialogContent::InitAsync() {
  if (!_delegate) throw std::logic_error("the shop has no delegate");
  const std::vector<std::string> entries = _delegate->GetShopProducts();
  std::vector<Task<>> loads;
  // The index counts hidden entries too, so the numbers can have gaps, but their order is that of
  // the delegate.
  for (int index = 0; index < std::ssize(entries); ++index) {
    if (!_delegate->IsLimitShowProduct(entries[index])) loads.push_back(AddItems(entries[index], index));
  }
  // All loads have been started by now, so they overlap, and this waits for the last of them.
  for (const Task<>& load : loads) co_await load;

  UpdateItemOrder();
  Relayout();
  PlayItemsEnterAnimation();
}

Task<> ShopDialogContent::AddItems(std::string type, int index) {
  const std::string key = _delegate->GetProductResPath(type);
  const auto item = co_await AddressableUtils::Open<ShopItemBase>(key, _list);
  item->Init(type, _delegate);
  item->OnClickBuyButton.Add(this, &ShopDialogContent::OnItemClickBuy);
  item->Index = index;
  // Hidden until the enter animation, or items would show up unplaced while others still load.
  item->SetActive(false);
  // Items arrive here in the order in which their loads finish, which is why `UpdateItemOrder`
  // sorts them by `Index`.
  _items.push_back(item);
  if (const auto more = item.As<ShopMoreOffersItem>()) {
    more->OnClickMoreButton.Add(this, &ShopDialogContent::OnClickMoreOffer);
  }
}

void ShopDialogContent::UpdateItemOrder() {
  std::ranges::sort(_items, {}, [](Handle<ShopItemBase> item) { return item->Index; });
  // Moving each to the end in turn leaves the siblings in the sorted order.
  for (const auto& item : _items) item->Object()->SetAsLastSibling();
}

// Stacks the items downwards and fits the list's height to them. With a top padding of 20, a
// spacing of 10 and heights of 100 and 60, the centres lie at -70 and -160, and the list is 190
// high plus the bottom padding. An empty list gets the two paddings alone.
void ShopDialogContent::Relayout() {
  auto depth = static_cast<float>(Padding.Top);
  for (const auto& item : _items) {
    const ObjectRef rect = item->Object();
    if (item != _items.front()) depth += Spacing;
    rect->AnchorMin = rect->AnchorMax = TOP_CENTER;
    rect->AnchoredPosition = {Padding.Left - Padding.Right, -depth - rect->Size().y / 2};
    depth += rect->Size().y;
  }
  SetHeight(_list, depth + static_cast<float>(Padding.Bottom));
}

// Needs `Relayout` first, because the place where an item stands now is the one it comes to rest
// in. Each starts one canvas width to the left, overshoots and swings back within 0.65 seconds.
// The item with index 3 sets off after 3 * 0.066 = 0.198 seconds.
void ShopDialogContent::PlayItemsEnterAnimation() {
  const float width = Canvas::RootOf(*Object())->Object()->Size().x;
  for (const auto& item : _items) {
    const ObjectRef rect = item->Object();
    const float restX = rect->LocalPosition().x;
    rect->SetActive(true);
    // An older tween on the same object would go on moving it against the new one.
    Tween::KillOf(rect);
    SetLocalX(rect, restX - width);
    Sequence(this)
        .Append(tween::LocalMoveX(rect, restX + ENTER_OVERSHOOT, 0.37f).SetEase(Ease::OutCubic))
        .Append(tween::LocalMoveX(rect, restX, 0.28f).SetEase(Ease::InOutSine))
        .SetDelay(static_cast<float>(item->Index) * ENTER_GAP);
  }
}

void ShopDialogContent::OnItemClickBuy(const std::string& type) const { Managers::Iap->Pay(type, Route); }

void ShopDialogContent::OnPurchaseFinish(const std::string& product, bool isSuccess) {
  // The listener is added in `SetUpHook`, when there may be no delegate yet. A coin pack is never
  // limited by `ShopDelegate`, so buying one leaves the page as it is.
  if (isSuccess && _delegate && _delegate->IsLimitShowProduct(product)) RefreshShop();
}

void ShopDialogContent::RefreshShop() {
  for (const auto& item : _items) {
    if (_delegate->IsLimitShowProduct(item->Type)) item->Object()->Destroy();
  }
  // Takes out the handles of the items destroyed above, so that no later pass touches them, and
  // lays out again only if there were any.
  if (std::erase_if(_items, [](Handle<ShopItemBase> item) { return item->Object()->IsDestroying(); }) > 0) Relayout();
}
