// The settings with all that they lead to, the rating panels, and the framework's forms of both.

#include "Tovu/panels/Dialog.h"
#include "drive/GameState.h"
#include "drive/ScreenEntry.h"
#include "platform/desktop/standins/StandInSheet.h"
#include "settings/DialogUtils.h"
#include "settings/SettingsDialog.h"
#include "settings/about/AboutDialog.h"
#include "settings/account/SignSuccessPanel.h"
#include "settings/feedback/FeedbackDialogContent.h"
#include "settings/framework/AboutPanel.h"
#include "settings/framework/LanguagePanel.h"
#include "settings/framework/SettingsPanel.h"
#include "settings/framework/feedback/FeedbackPanel.h"
#include "settings/framework/rate/RateFeedbackPanel.h"
#include "settings/framework/rate/RatePanel.h"
#include "settings/framework/rate/RateResultPanel.h"
#include "settings/guides/AttGuideDialog.h"
#include "settings/guides/PushGuideDialog.h"
#include "settings/rate/RateUsEndPanel.h"
#include "settings/rate/RateUsFeedbackPanel.h"
#include "settings/rate/RateUsPanel.h"
#include "settings/rows/FormRows.h"
#include "social/profile/ChangeNameDialogContent.h"

namespace drive {
namespace {

using namespace Brisko::Dialog;

// Makes the opener of a screen that needs no more than its template. The lambda keeps the bare
// pointer and runs long after this call, so a key has to be a literal or a constant that lives as
// long as the program.
auto Template(const char* key) {
  return [key](Driver&) { ShowTemplate(key); };
}

// For templates that are the inside of a dialog. ShowTemplate creates the content first, and its
// DialogContent is then handed to the framework's dialog, so the template's own object has to
// carry that component. The key must live as long as it does for Template.
auto Body(const char* key) {
  return
      [key](Driver&) { Tovu::Dialog::ShowWithContent(PanelCanvas(), ShowTemplate(key)->Get<Tovu::DialogContent>()); };
}

// The second argument stays empty, as the entry has nothing to hand over but the key.
auto Sheet(const char* key) {
  return [key](Driver&) { platform::StandInSheet::Show(key, {}); };
}

// A coroutine, because the content has to be awaited before a dialog can be put around it. The
// entry in the table starts it without waiting, so its opener can return before the form is on the
// screen.
engine::Task<> ShowContactForm() {
  std::vector<std::string> keys;
  // Counts from 1, as the number is part of the key: "Feedback-option1" to "Feedback-option6".
  for (int number = 1; number <= 6; ++number) keys.push_back("Feedback-option" + std::to_string(number));
  const auto form = co_await FeedbackDialogContent::Show({}, keys);
  Tovu::Dialog::ShowWithContent(PanelCanvas(), form);
}

engine::Task<> ShowSettingsPanel() {
  using enum SettingElements;
  // The elements can be set only on the panel that Show yields, so this too waits first, and its
  // opener does not wait for it.
  const auto panel = co_await SettingsPanel::Show(PanelCanvas());
  panel->SetElements(
      {Sound, Music, Vibration, Line, Language, SignIn, Restore, ContactUs, Facebook, ReviewUS, About, DeleteAccount});
}

// Each row pairs a screen's name with the function that opens it. The rows are built before main
// runs, when there is no canvas yet, so PanelCanvas() has to stay inside the lambdas. The keys
// given to Template, Body and Sheet are read while the table is built and must be ready by then.
// Template and Body create the template directly, whereas a row that calls a class's Show also
// goes through the set-up which that class does there.
const ScreenEntry SCREENS[] = {
    {"SettingsDialog", [](Driver&) { SettingsDialog::Show(PanelCanvas()); }},
    {"RestoreFinishDialogContent", Body(Settings_RestoreBtn::FINISH_PATH)},
    {"ChangeNameDialogContent", Body(Tovu::ChangeNameDialogContent::PATH)},
    {"AboutDialog", [](Driver&) { AboutDialog::Show(PanelCanvas()); }},
    {"EggShellPanel", Template(DialogUtils::EggShellPath)},
    {"PushGuideDialog", [](Driver&) { PushGuideDialog::Show(PanelCanvas()); }},
    {"AttGuideDialog", Template(AttGuideDialog::PATH)},
    {"AttGuidePanel", Template(ResourceUtils::ATT_GUIDE_PANEL)},

    {"FeedbackDialogContent", [](Driver&) { ShowContactForm(); }},
    {"FeedbackSuccContent", Body(FeedbackDialogContent::SUCC_PATH)},
    {"FeedbackFailContent", Body(FeedbackDialogContent::FAIL_PATH)},
    {"PicturePermissionDeniedContent", Body(FeedbackDialogContent::PIC_PERMISSION_PATH)},

    {"SignInPanel", Template(DialogUtils::SignInPanel)},
    {"SignSuccessPanel", [](Driver&) { SignSuccessPanel::Show(AccountManager::SignInResult::Success); }},
    {"SignOutPanel", Template(DialogUtils::SignOutPanel)},
    {"DeleteAccountPanel1", Template(ResourceUtils::DELETE_ACCOUNT_PANEL1)},
    {"DeleteAccountPanel2", Template(ResourceUtils::DELETE_ACCOUNT_PANEL2)},
    {"DeleteAccountPanel3", Template(ResourceUtils::DELETE_ACCOUNT_PANEL3)},

    {"RateUsPanel", [](Driver&) { RateUsPanel::Show(PanelCanvas()); }},
    {"RateUsFeedbackPanel", [](Driver&) { RateUsFeedbackPanel::Show(3, PanelCanvas()); }},
    {"RateUsEndPanel", [](Driver&) { RateUsEndPanel::Show(PanelCanvas()); }},

    {"SettingsPanel", [](Driver&) { ShowSettingsPanel(); }},
    {"AboutPanel", [](Driver&) { AboutPanel::Show(PanelCanvas()); }},
    {"LanguagePanel", [](Driver&) { LanguagePanel::Show(PanelCanvas()); }},
    {"FeedbackPanel", [](Driver&) { FeedbackPanel::Show(PanelCanvas()); }},
    {"FeedbackSuccessPanel", Template("Main/FeedBack/Prefabs/FeedbackSuccessPanel")},
    {"FeedbackFailPanel", Template("Main/FeedBack/Prefabs/FeedbackFailPanel")},
    {"PicturePermissionDeniedPanel", Template("Main/FeedBack/Prefabs/PicturePermissionDeniedPanel")},
    {"RatePanel", [](Driver&) { RatePanel::Show(PanelCanvas()); }},
    {"RateFeedbackPanel", [](Driver&) { RateFeedbackPanel::Show(1, PanelCanvas()); }},
    {"RateResultPanel", [](Driver&) { RateResultPanel::Show(PanelCanvas(), true); }},

    {"PickerSheet", Sheet("Platform/PickerSheet")},
    {"NotificationSheet", Sheet("Platform/NotificationSheet")},
    {"ReviewSheet", Sheet("Platform/ReviewSheet")},
};

}  // namespace
}  // namespace drive
