#pragma once

#include "Tovu/panels/DialogShell.h"

namespace Tovu {

/// The shell of a `SigningInContent`. It tells how a sign-in has ended, and after a good one builds the scene anew.
class SignInDialog : public DialogShell {
 private:
  engine::Task<> OnResult(int result) override;
};

}  // namespace Tovu
