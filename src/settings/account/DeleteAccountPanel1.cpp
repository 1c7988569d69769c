/*
 * Wires the first deletion question: cancel closes it, while yes loads the final question under
 * the same parent and only then closes this one.
 */
#include "settings/account/DeleteAccountPanel1.h"

#include "Tovu/panels/ChoiceLock.h"
#include "core/ScreenHelpers.h"

ENGINE_COMPONENT(DeleteAccountPanel1);
ENGINE_COMPONENT(DeleteAccountPanel2);

void DeleteAccountPanel1::OnCreate() {
  OnClickOf("YesBtn").Add(this, &DeleteAccountPanel1::OnYes);
  OnClickOf("CancelBtn").Add(this, &DeleteAccountPanel1::Close);
}

engine::Task<> DeleteAccountPanel1::OnYes() {
  // Taken before the load, so that a second tap on yes while it is pending cannot open another
  // panel.
  if (!ChoiceLock::Take(Object())) co_return;
  co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::DELETE_ACCOUNT_PANEL3, Object()->Parent());
  Close();
}
