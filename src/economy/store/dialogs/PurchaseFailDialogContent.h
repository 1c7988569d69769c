#pragma once

#include "Tovu/panels/DialogContent.h"

/// The body of the failure notice, whose one button closes it.
class PurchaseFailDialogContent : public Tovu::DialogContent {
 private:
  void StartHook() override;
  void OnContinueClicked() { Dismiss(RESULT_CLOSE); }
};
