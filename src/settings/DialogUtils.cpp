#include "settings/DialogUtils.h"

#include <utility>

#include "Tovu/dialogs/ErrorDialogContent.h"
#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "core/utils/Utils.h"

namespace Brisko::Dialog {

void DialogUtils::ShowError(std::string table, std::string key) {
  // With a backdrop, or the level behind it would run on and take touches.
  Tovu::ErrorDialogContent::ShowWithDefaultDialog(Utils::GetCurrentUiCanvas(), std::move(table), std::move(key));
}

DialogUtils::Key DialogUtils::SignPanel() { return Managers::Account->IsSignedIn() ? SignOutPanel : SignInPanel; }

}  // namespace Brisko::Dialog
