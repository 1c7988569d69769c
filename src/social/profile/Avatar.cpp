/*
 * Shows either the player's own picture or somebody else's. `_standsForPlayer` remembers which,
 * and only the player's own is redrawn when the account changes.
 */
#include "social/profile/Avatar.h"

#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tovu::Profile {

ENGINE_COMPONENT(Avatar);

void Avatar::OnCreate() {
  // Replaces whatever was shown before, so a `SetAvatar` has to come after creation to last.
  ShowPlayer();
  Get<Button>()->OnClick.Add(this, [this] { OnClickButton(); });
  Managers::Account->OnAccountInfoChanged.Add(this, [this] {
    if (_standsForPlayer) ShowPlayer();
  });
}

void Avatar::SetAvatar(const std::string& avatar) {
  _standsForPlayer = false;
  ShowAvatar(avatar);
}

void Avatar::ShowPlayer() {
  _standsForPlayer = true;
  ShowAvatar(Managers::Account->GetAvatar());
}

void Avatar::EnableButton(bool enable) {
  Get<Button>()->SetEnabled(enable);
  // A tap then reaches the row behind the picture.
  Get<Image>()->RaycastTarget = enable;
}

}  // namespace Tovu::Profile
