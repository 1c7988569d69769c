/*
 * Keeps the badge of banked lives in step with the heart counter on the same object, and handles a
 * tap as one coroutine: raise the counter, open the fitting dialog, wait until it is gone, lower
 * the counter. While the counter does not follow the inventory the badge stands still, and
 * AutoUpdateEvent later brings it up to date.
 */
#include "economy/lives/Tovu_FreeHeart.h"

#include "core/ScreenHelpers.h"
#include "economy/counters/Tovu_HeartHud.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/lives/dialogs/HeartBankDialog.h"
#include "economy/lives/dialogs/MoreHeartDialog.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(Tovu_FreeHeart);

void Tovu_FreeHeart::Bind(Fields& fields) { fields("FreeHeartGo", FreeHeartGo); }

void Tovu_FreeHeart::OnCreate() {
  _heartHud = Get<Tovu_HeartHud>();
  _heartHud->AutoUpdateEvent.Add(this, &Tovu_FreeHeart::UpdateFreeHeart);
}

void Tovu_FreeHeart::OnStart() {
  UpdateFreeHeart();
  Get<Button>()->OnClick.Add(this, &Tovu_FreeHeart::OnClicked);
  Managers::Heart->OnFreeHeartChanged.Add(this, &Tovu_FreeHeart::UpdateFreeHeart);
}

void Tovu_FreeHeart::UpdateFreeHeart() {
  if (!_heartHud->AutoUpdate) return;
  const int banked = Managers::Heart->GetTotalFreeHeartCount();
  FreeHeartGo->SetActive(banked > 0);
  FreeHeartGo->Find<Text>("Count")->Content = std::to_string(banked);
}

Task<> Tovu_FreeHeart::OnClicked() {
  _heartHud->SetTop();
  // Lowers the counter however the coroutine ends, also by an exception while a dialog opens. The
  // handle is tested because the counter may be destroyed in the meantime.
  const ScopeGuard lower([counter = _heartHud] {
    if (counter) counter->RevertToOriginLayer();
  });

  const BaseHeartManager& hearts = *Managers::Heart;
  Handle<Component> dialog;
  // During an unlimited period the bank opens even when lives are missing.
  if (hearts.StoredHeartCount() < hearts.MAX_HEART && !hearts.IsInfinite()) {
    dialog = co_await MoreHeartDialog::Show(Utils::GetCurrentUiCanvas(), JumpHeartDialogSourceScene::HudIn);
  } else {
    dialog = co_await HeartBankDialog::Show(Utils::GetCurrentUiCanvas());
  }
  co_await Until([&] { return !dialog; });
}

}  // namespace Tovu
