/*
 * Loads dialog bodies for the contact, nickname and restore rows and hands each to `Host`, which
 * wraps it in a dialog. The restore row works in two steps: the tap starts the restore, and its
 * body is loaded only when the purchase manager reports the end.
 */
#include "settings/rows/FormRows.h"

#include "Tovu/panels/Dialog.h"
#include "core/ScreenHelpers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/scene/Fields.h"
#include "settings/feedback/FeedbackDialogContent.h"
#include "social/profile/ChangeNameDialogContent.h"

using namespace engine;

namespace {

/// Has no owner, so that a body still gets its backdrop when the settings close while it loads.
template <class Body>
Task<> Host(Task<Handle<Body>> opening) {
  const Handle<Body> content = co_await opening;
  // An empty handle is skipped. The canvas is looked up after the load, so the dialog goes on the
  // one that is current by then.
  if (content) co_await Tovu::Dialog::ShowWithContent(Utils::GetCurrentUiCanvas(), content);
}

}  // namespace

ENGINE_COMPONENT(Settings_ContactUsBtn);
ENGINE_COMPONENT(Settings_NicknameBtn);
ENGINE_COMPONENT(Settings_RestoreBtn);

void Settings_ContactUsBtn::Bind(Fields& fields) { fields("OptionKeys", OptionKeys); }

// No parent is passed, because `Host` picks the canvas later.
Task<> Settings_ContactUsBtn::ShowFeedbackDialog() { return Host(FeedbackDialogContent::Show({}, OptionKeys)); }

Task<> Settings_NicknameBtn::ShowSetNameDialog() { return Host(Tovu::ChangeNameDialogContent::Show({})); }

void Settings_RestoreBtn::OnStart() {
  SettingsRow::OnStart();
  // Added once at the start and not on each tap, so repeated taps don't open several dialogs for
  // one finish.
  Managers::Iap->OnRestoreFinished.Add(this, &Settings_RestoreBtn::OnRestoreFinish);
}

void Settings_RestoreBtn::OnClickButton() { Managers::Iap->Restore(); }

void Settings_RestoreBtn::OnRestoreFinish() { Host(AddressableUtils::Open<Tovu::DialogContent>(FINISH_PATH, {})); }
