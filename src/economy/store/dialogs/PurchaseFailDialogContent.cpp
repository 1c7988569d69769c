/*
 * Wires the child "ContinueBtn" at the start, so that a click dismisses the body with
 * `RESULT_CLOSE`.
 */
#include "economy/store/dialogs/PurchaseFailDialogContent.h"

#include "engine/ui/Button.h"

ENGINE_COMPONENT(PurchaseFailDialogContent);

void PurchaseFailDialogContent::StartHook() {
  DialogContent::StartHook();
  Find<engine::Button>("ContinueBtn")->OnClick.Add(this, &PurchaseFailDialogContent::OnContinueClicked);
}
