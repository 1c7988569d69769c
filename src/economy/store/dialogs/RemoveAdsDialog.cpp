/*
 * Opens the shell, then passes product and route to the `RemoveAdsDialogContent` inside it, so the
 * caller gets a dialog that is already filled.
 */
#include "economy/store/dialogs/RemoveAdsDialog.h"

#include "core/assets/AddressableUtils.h"
#include "economy/store/dialogs/RemoveAdsDialogContent.h"

using namespace engine;

ENGINE_COMPONENT(RemoveAdsDialog);

Task<Handle<RemoveAdsDialog>> RemoveAdsDialog::Show(ObjectRef parent, std::string productId, std::string route) {
  const auto dialog = co_await AddressableUtils::Open<RemoveAdsDialog>(PATH, parent);
  dialog->Body<RemoveAdsDialogContent>()->Init(productId, route);
  co_return dialog;
}
