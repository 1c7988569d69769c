/*
 * Opens the heart bank's prefab under a given parent and returns its handle.
 */
#include "economy/lives/dialogs/HeartBankDialog.h"

#include "core/assets/AddressableUtils.h"

using namespace engine;

ENGINE_COMPONENT(HeartBankDialog);

Task<Handle<HeartBankDialog>> HeartBankDialog::Show(ObjectRef parent) {
  return AddressableUtils::Open<HeartBankDialog>(PATH, parent);
}
