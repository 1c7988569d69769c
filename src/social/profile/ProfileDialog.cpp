/*
 * Opens the dialog's prefab under a parent; the handling of sign-in results is inherited from
 * `SignInDialog`.
 */
#include "social/profile/ProfileDialog.h"

#include "core/assets/AddressableUtils.h"

namespace Tovu::Profile {

ENGINE_COMPONENT(ProfileDialog);

engine::Task<engine::Handle<ProfileDialog>> ProfileDialog::Show(engine::ObjectRef parent) {
  return AddressableUtils::Open<ProfileDialog>(PATH, parent);
}

}  // namespace Tovu::Profile
