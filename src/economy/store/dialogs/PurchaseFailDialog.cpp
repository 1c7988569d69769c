/*
 * Opens the notice from its prefab under the given parent and yields its handle.
 */
#include "economy/store/dialogs/PurchaseFailDialog.h"

#include "core/assets/AddressableUtils.h"

using namespace engine;

ENGINE_COMPONENT(PurchaseFailDialog);

Task<Handle<PurchaseFailDialog>> PurchaseFailDialog::Show(ObjectRef parent) {
  return AddressableUtils::Open<PurchaseFailDialog>(PATH, parent);
}
