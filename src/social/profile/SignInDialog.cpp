/*
 * Follows up the result of a sign-in. A success shows a message, then clears the game data and
 * reloads the scene; a failure shows an error and leaves the scene alone. Other results need
 * nothing here.
 */
#include "social/profile/SignInDialog.h"

#include "Tovu/dialogs/ErrorDialogContent.h"
#include "board/GameData.h"
#include "core/assets/AddressableUtils.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "social/profile/SigningInContent.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr const char* SUCCESS_PATH = "Tovu/Account/Prefabs/SignSuccessDialogContent.prefab";

}  // namespace

ENGINE_COMPONENT(SignInDialog);

Task<> SignInDialog::OnResult(int result) {
  if (result == SigningInContent::RESULT_SIGN_IN_SUCCESS) {
    const auto message = co_await AddressableUtils::Open<DialogContent>(SUCCESS_PATH, Find("SafeArea"));
    // The reload waits for the message to be closed, or the player might not get to read it.
    co_await message->GetResult();
    GameData::ClearCurrent();
    ZezozUdozuDivovar::ReloadScene();
  } else if (result == SigningInContent::RESULT_SIGN_IN_FAIL) {
    const auto error = co_await ErrorDialogContent::Show(Find("SafeArea"));
    co_await error->GetResult();
  }
}

}  // namespace Tovu
