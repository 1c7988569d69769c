/*
 * Opens the more-hearts dialog and prepares its body for the scene it was opened from. If the
 * body's result asks for the heart bank, the bank's body is shown on the same backdrop and its
 * result awaited.
 */
#include "economy/lives/dialogs/MoreHeartDialog.h"

#include "core/assets/AddressableUtils.h"
#include "economy/lives/dialogs/HeartBankDialogContent.h"

using namespace engine;

ENGINE_COMPONENT(MoreHeartDialog);

Task<Handle<MoreHeartDialog>> MoreHeartDialog::Show(ObjectRef parent, JumpHeartDialogSourceScene scene) {
  const auto dialog = co_await AddressableUtils::Open<MoreHeartDialog>(PATH, parent);
  dialog->Body<MoreHeartDialogContent>()->Init(scene);
  co_return dialog;
}

Task<> MoreHeartDialog::OnResult(int result) {
  if (result != MoreHeartDialogContent::RESULT_JUMP_HEART_BANK) co_return;
  const auto bank = co_await HeartBankDialogContent::Show(Find("SafeArea"));
  co_await bank->GetResult();
}
