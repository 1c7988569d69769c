/*
 * Loads the body under the parent and fills it before the caller gets the handle.
 */
#include "economy/store/dialogs/HomeRemoveAdsDialogContent.h"

#include "core/assets/AddressableUtils.h"

using namespace engine;

ENGINE_COMPONENT(HomeRemoveAdsDialogContent);

Task<Handle<HomeRemoveAdsDialogContent>> HomeRemoveAdsDialogContent::Show(ObjectRef parent, std::string productId,
                                                                          std::string route) {
  const auto content = co_await AddressableUtils::Open<HomeRemoveAdsDialogContent>(PATH, parent);
  // This is the inherited `Init`, so unlike `RemoveAdsDialogContent` it logs no "Noads_pop_show".
  content->Init(productId, route);
  co_return content;
}
