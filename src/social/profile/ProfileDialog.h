#pragma once

#include "social/profile/SignInDialog.h"

namespace Tovu::Profile {

/// The shell of a `ProfileDialogContent`, whose social picture can start a sign-in.
class ProfileDialog : public SignInDialog {
 public:
  static constexpr const char* PATH = "Tovu/Profile/Prefabs/ProfileDialog.prefab";

  static engine::Task<engine::Handle<ProfileDialog>> Show(engine::ObjectRef parent);
};

}  // namespace Tovu::Profile
