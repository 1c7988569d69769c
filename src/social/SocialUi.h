#pragma once

// What the team, leaderboard and profile screens share.

// IWYU pragma: begin_exports
#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/overlays/ClickBlocker.h"
#include "Tovu/overlays/Tovu_Toast.h"
#include "Tovu/panels/Dialog.h"
#include "core/ScreenHelpers.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
// IWYU pragma: end_exports

namespace Tovu {

/// The string table of these screens.
constexpr const char* SOCIAL_TEXTS = "TovuCommon";

inline void ToastNetworkError(engine::ObjectRef parent = Utils::GetCurrentUiCanvas()) {
  Tovu_Toast::Show(parent, "BriskoCommon", "Network-Error");
}

/// Awaits a request behind the loading overlay, which is gone again before the caller sees the answer.
template <class T>
engine::Task<T> WithLoading(engine::ObjectRef overlayParent, engine::Task<T> request) {
  const BriskoLoading::Scope loading(overlayParent);
  co_return co_await request;
}

/// Loads a dialog body and gives it once a `Dialog` under `parent` holds it.
template <class Body>
engine::Task<engine::Handle<Body>> ShowInDialog(engine::ObjectRef parent) {
  // The body comes second: one that waited for its host would lie outside every canvas, and stay there on a failure.
  const auto host = co_await AddressableUtils::Open<Dialog>(Dialog::PATH, parent);
  engine::ScopeGuard close([host = host->Object()] { Dialog::CloseIfOpen(host); });
  const auto body = co_await AddressableUtils::Open<Body>(Body::PATH, host->Object());
  host->AddDialogContent(body);
  close.Dismiss();
  co_return body;
}

/// Shows one tab of a pair as the chosen one or as the other.
inline void ShowTab(engine::Handle<engine::Button> tab, AnyObject content, bool isChosen) {
  SetAlpha(tab->Get<engine::Image>(), isChosen ? 1 : 0);
  content->SetActive(isChosen);
}

}  // namespace Tovu
