/*
 * Lets the player try avatars on a preview and save the chosen one. `StartHook` fills the preview
 * from the account, sets up the social cell and adds a cell for each built-in picture. A tap that
 * picks a picture goes through `OnClickAvatar`, which changes only the preview and the selection
 * marks; the save button sends the result to the account. For a change of nickname this dialog
 * hides while another one runs, and a scope guard brings it back.
 */
#include "social/profile/ProfileDialogContent.h"

#include "backend/account/AccountManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "social/SocialUi.h"
#include "social/profile/ChangeNameDialogContent.h"

using namespace engine;

namespace Tovu::Profile {

ENGINE_COMPONENT(ProfileDialogContent);

Task<Handle<ProfileDialogContent>> ProfileDialogContent::Show(ObjectRef parent) {
  return AddressableUtils::Open<ProfileDialogContent>(PATH, parent);
}

void ProfileDialogContent::Bind(Fields& fields) {
  SigningInContent::Bind(fields);
  fields("ProfileAvatarCell", _cellTemplate);
}

void ProfileDialogContent::SetUpHook() {
  SigningInContent::SetUpHook();
  _grid = Find<ScrollView>("TipsBg/Bg/ScrollView")->Content;
  _playerAvatar = Find<ProfileAvatarCell>("TipsBg/Avatar");
  // The social cell is the grid's first child. It is fetched here, before `AddBuiltinCells` puts
  // more cells into the grid.
  _facebookAvatar = _grid->Child(0)->Get<ProfileAvatarCell>();
}

void ProfileDialogContent::StartHook() {
  SigningInContent::StartHook();
  _playerAvatar->SetSelected(false);
  _playerAvatar->SetAvatar(Managers::Account->GetAvatar());
  ShowName();
  Find<Button>("TipsBg/NameButton")->OnClick.Add(this, &ProfileDialogContent::OnClickChangeNameButton);
  Find<Button>("SaveButton")->OnClick.Add(this, &ProfileDialogContent::OnClickSaveButton);
  SetUpSocialCell();
  AddBuiltinCells();
  // Comes last, as it compares the cells just added with the preview set above.
  UpdateAvatars();
}

void ProfileDialogContent::ShowName() { Find<Text>("TipsBg/NameButton/Text")->Content = Managers::Account->GetName(); }

void ProfileDialogContent::SetUpSocialCell() {
  const AccountManager& account = *Managers::Account;
  const std::string picture = account.GetFacebookAvatar();
  // Hidden only for an account that is signed in, but not with Facebook.
  _facebookAvatar->SetActive(!account.IsSignedIn() || account.IsFacebookSignedIn());
  _facebookAvatar->Find("Connect")->SetActive(picture.empty());
  if (picture.empty()) {
    _facebookAvatar->SetSprite("Tovu/Profile/Sprites/avatar_facebook.png");
  } else {
    _facebookAvatar->SetAvatar(picture);
  }
  _facebookAvatar->SetSelected(false);
  _facebookAvatar->OnClickButton.Add(this, &ProfileDialogContent::OnClickFbButton);
}

void ProfileDialogContent::AddBuiltinCells() {
  for (const std::string& avatar : Managers::Account->GetBuiltinAvatarUrls()) {
    const auto cell = Templates::Instantiate(_cellTemplate, _grid)->Get<ProfileAvatarCell>();
    cell->SetAvatar(avatar);
    cell->OnClickButton.Add(this, &ProfileDialogContent::OnClickAvatar);
    _avatarCells.push_back(cell);
  }
}

void ProfileDialogContent::UpdateAvatars() {
  for (const auto& cell : _avatarCells) cell->SetSelected(cell->GetAvatar() == _playerAvatar->GetAvatar());
}

void ProfileDialogContent::OnClickAvatar(const std::string& avatar) {
  _playerAvatar->SetAvatar(avatar);
  UpdateAvatars();
  _facebookAvatar->SetSelected(false);
}

void ProfileDialogContent::OnClickFbButton(const std::string& avatar) {
  // Without a Facebook login the tap starts one and leaves the preview as it is.
  if (!Managers::Account->IsFacebookSignedIn()) return SignIn(&AccountManager::SignInFacebook);
  OnClickAvatar(avatar);
  // Must follow `OnClickAvatar`, which clears this very mark.
  _facebookAvatar->SetSelected(true);
}

Task<> ProfileDialogContent::OnClickSaveButton() {
  if (_playerAvatar->GetAvatar().empty()) co_return;
  // Name and avatar are updated together, so the current name goes along unchanged.
  const auto request = Managers::Account->UpdateUser(Managers::Account->GetName(), _playerAvatar->GetAvatar());
  const AccountErrorCode result = co_await WithLoading(Object()->Parent(), request);
  // Only a success closes the dialog; after a failure the choice is still there to be saved again.
  if (result == AccountErrorCode::Success) co_return Dismiss(RESULT_CLOSE);
  ToastNetworkError(Object()->Parent());
}

Task<> ProfileDialogContent::OnClickChangeNameButton() {
  // Off until the guard below runs, so a second tap cannot open another nickname dialog while the
  // first is loading.
  EnableButtons(false);
  // Runs however the coroutine ends, even by an exception. By then this dialog may be gone, have a
  // result or be on its way out, hence the handle and the three tests.
  const ScopeGuard comeBack([profile = Handle(this)] {
    if (!profile || profile->HasResult() || profile->Object()->IsDestroying()) return;
    profile->ShowName();
    // The qualifier is needed, because the static `Show` of this class hides the inherited one.
    profile->DialogContent::Show();
    profile->EnableButtons(true);
  });
  const auto nickname = co_await ChangeNameDialogContent::Show(Object()->Parent());
  // Waits for the other body to open, so this one stays in view while that loads.
  Hide();
  co_await nickname->GetResult();
}

void ProfileDialogContent::EnableButtons(bool enable) {
  for (const auto& button : {_closeBtn, Find<Button>("TipsBg/NameButton"), Find<Button>("SaveButton")}) {
    button->SetEnabled(enable);
  }
}

}  // namespace Tovu::Profile
