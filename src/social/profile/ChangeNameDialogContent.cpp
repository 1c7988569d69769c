/*
 * Runs the nickname dialog from typing to saving. `StartHook` shows one of two buttons, free or
 * priced, by the stored count of changes. Both validate the typed name and hand it to
 * `UploadName`, which saves it to the account, then charges if needed, counts the change and
 * dismisses the dialog. When coins are short, the dialog hides and opens the shop instead.
 * `OnUpdate` moves the body as the input gains or loses focus.
 */
#include "social/profile/ChangeNameDialogContent.h"

#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/overlays/Tovu_Toast.h"
#include "backend/WhileAlive.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/ui/InputField.h"
#include "social/NameRules.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float KEYBOARD_LIFT = 210;

// The count rises with each saved name: at 0 the change is free, from 1 on it costs
// `EDIT_NAME_PRICE`.
bool IsFree() { return Managers::UserData->ChangeNameCount() <= 0; }

}  // namespace

ENGINE_COMPONENT(ChangeNameDialogContent);

Task<Handle<ChangeNameDialogContent>> ChangeNameDialogContent::Show(ObjectRef parent) {
  return AddressableUtils::Open<ChangeNameDialogContent>(PATH, parent);
}

void ChangeNameDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  _input = Find<InputField>("TipsBg/Input");
  _freeBtn = Find<Button>("FreeButton");
  _continueBtn = Find<Button>("ContinueButton");
  _continueBtn->Find<Text>("Price")->Content = std::to_string(EDIT_NAME_PRICE);
}

void ChangeNameDialogContent::StartHook() {
  DialogContent::StartHook();
  _input->Placeholder->Get<Text>()->Content = Text::Escape(Managers::Account->GetName());
  _input->Focus();
  // The body may not have its parent yet.
  NameRules::FilterInput(_input, Utils::GetCurrentUiCanvas());
  _freeBtn->SetActive(IsFree());
  _freeBtn->OnClick.Add(this, &ChangeNameDialogContent::OnClickFreeButton);
  _continueBtn->SetActive(!IsFree());
  _continueBtn->OnClick.Add(this, &ChangeNameDialogContent::OnClickContinueButton);
  Managers::Analytics->LogEvent("nickname_set_show");
  _closeBtn->OnClick.Add([] { Managers::Analytics->LogEvent("nickname_set_close"); });
}

void ChangeNameDialogContent::OnUpdate() {
  // Acts only when the focus has flipped. The offset counts from `_originPos`, so it does not add
  // up over several flips: with an origin of 50 the body sits at 260 while focused and at 50
  // otherwise.
  if (_inputFocused == _input->IsFocused()) return;
  _inputFocused = !_inputFocused;
  SetLocalY(Object(), _originPos.y + (_inputFocused ? KEYBOARD_LIFT : 0));
}

bool ChangeNameDialogContent::ValidateName(const std::string& name) const {
  if (!NameRules::ValidateName(name, Object()->Parent())) return false;
  const bool isNew = name != Managers::Account->GetName();
  if (!isNew) ShowNetworkError();
  return isNew;
}

void ChangeNameDialogContent::OnClickFreeButton() {
  Managers::Analytics->LogEvent("nickname_set_click");
  const std::string name = NameRules::TypedName(_input);
  if (ValidateName(name)) UploadName(name);
}

void ChangeNameDialogContent::OnClickContinueButton() {
  Managers::Analytics->LogEvent("nickname_set_click");
  const std::string name = NameRules::TypedName(_input);
  if (!ValidateName(name)) return;
  // A balance of exactly 100 is enough; 99 leads to the shop.
  if (Managers::Inventory->Coin() >= EDIT_NAME_PRICE) {
    UploadName(name);
    return;
  }
  Hide();
  // The callback only brings the dialog back. The name is not uploaded then, so the player has to
  // press the button again.
  Managers::Iap->ShowShop(Object()->Parent(), "edit_name", WhileAlive(this, [this] { PlayEnterAnimation(); }));
}

// Takes the name by value, because the click handlers do not wait and their own string is gone
// before the request ends.
Task<> ChangeNameDialogContent::UploadName(std::string name) {
  const BriskoLoading::Scope loading(Object()->Parent());
  const AccountErrorCode code = co_await Managers::Account->UpdateUser(name, Managers::Account->GetAvatar());
  if (code != AccountErrorCode::Success) co_return ShowNetworkError();

  // Charged only once the account has taken the name, and before the count rises. The other way
  // round, a first change would go from 0 to 1, `IsFree` would turn false and the free change
  // would cost 100 coins.
  if (!IsFree()) Managers::Inventory->Use(InventoryKeys::COIN, EDIT_NAME_PRICE);
  Managers::UserData->SetChangeNameCount(Managers::UserData->ChangeNameCount() + 1);
  // Not under the parent: a backdrop that closes with this body would take the toast along.
  Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), "TovuCommon", "Profile-ChangeNameSucc");
  Dismiss(RESULT_NAME_OK);
}

void ChangeNameDialogContent::ShowNetworkError() const {
  Tovu_Toast::Show(Object()->Parent(), "BriskoCommon", "Network-Error");
}

}  // namespace Tovu
