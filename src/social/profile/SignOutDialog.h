#pragma once

#include "Tovu/panels/DialogShell.h"

namespace Tovu {

/// The shell of a `SignOutDialogContent`.
class SignOutDialog : public DialogShell {};

/// Asks before the device starts over with a new anonymous account.
class SignOutDialogContent : public DialogContent {
 private:
  void StartHook() override;
  void OnClickSignOutButton();
};

}  // namespace Tovu
