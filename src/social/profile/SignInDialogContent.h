#pragma once

#include "social/profile/SigningInContent.h"

namespace Tovu {

/// Offers the logins that the account can be bound to.
class SignInDialogContent : public SigningInContent {
 public:
  static constexpr const char* PATH = "Tovu/Account/Prefabs/SignInDialogContent.prefab";

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<SignInDialogContent>> Show(engine::ObjectRef parent);

 private:
  void StartHook() override;
  void HideAppleButton();
};

}  // namespace Tovu
