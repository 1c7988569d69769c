// The UI kit's dialogs, toasts and overlays, and a page of its widgets.

#include "Tovu/dialogs/ErrorDialogContent.h"
#include "Tovu/dialogs/ErrorPanel.h"
#include "Tovu/dialogs/LanguageDialog.h"
#include "Tovu/dialogs/UpdateDialog.h"
#include "Tovu/overlays/BriskoLoading.h"
#include "Tovu/overlays/Notice.h"
#include "Tovu/overlays/Toast.h"
#include "Tovu/overlays/Tovu_Toast.h"
#include "Tovu/widgets/ProgressBar.h"
#include "Tovu/widgets/Tovu_MultiplierRoller.h"
#include "core/assets/ResourceUtils.h"
#include "core/utils/TextUtils.h"
#include "drive/GameState.h"
#include "drive/ScreenEntry.h"
#include "engine/scene/Templates.h"
#include "engine/text/Text.h"

namespace drive {
namespace {

using namespace Tovu;

// The colour can be set only after the wait, which is what yields the body. It is taken by value,
// so it outlives the caller while the coroutine is suspended.
engine::Task<> ShowError(DialogColor color) {
  const auto body = co_await ErrorDialogContent::ShowWithDefaultDialog(PanelCanvas());
  body->SetDialogColor(color);
}

// Starts from three buttons and erases the one at index `buttons` until that many are left. With
// 2, index 2, "Skip this one", goes and the loop ends; with 3 nothing is erased.
void ShowUpdate(size_t buttons) {
  auto message = nlohmann::json::parse(R"({
    "id": 7, "title": "New version", "msg": "Fresh goods are on the shelves! Update now for 50 new levels.",
    "buttons": [{"title": "Update", "action": "update"}, {"title": "Later", "action": "cancel"},
                {"title": "Skip this one", "action": "skip"}]})");
  while (message["buttons"].size() > buttons) message["buttons"].erase(buttons);
  ShowTemplate(ResourceUtils::UPDATE_PANEL)->Get<UpdateDialog>()->BindMessage(message);
}

void ShowWidgets(Driver&) {
  const engine::ObjectRef page = ShowTemplate("Look/Backdrop");
  // Sets only the height and leaves the template's own horizontal position alone. The widget is
  // returned so that the caller can fill it in.
  const auto add = [page](const char* key, float y) {
    const engine::ObjectRef widget = engine::Templates::Instantiate(key, page);
    widget->AnchoredPosition.y = y;
    return widget;
  };
  add("Kit/MultiplierRoller", 380)->Get<Tovu_MultiplierRoller>()->StartRoller();
  // Three steps out of ten, so that both the filled and the empty part of the bar can be seen.
  add("Kit/ProgressBar", 200)->Get<ProgressBar>()->SetPercent(3, 10);
  add("Kit/Steppers", 60);
  const engine::ObjectRef button = add("Kit/Button", -120);
  // Done before the badge becomes a child of the button, so that the search for a text cannot come
  // upon one of the badge's.
  button->GetInChildren<engine::Text>()->Content = TextUtils::GetLocalizedString("Deeplink-Claim");
  engine::Templates::Instantiate("Kit/NumberBadge", button)->Get<Notice>()->Show(3);

  // Kept in a variable, since the cells go into its "Buttons" child and not onto the page.
  const engine::ObjectRef bar = add("Kit/NavigationBar", 0);
  for (const char* key : {"Home-ShopTab", "Home-HomeTab"}) {
    engine::Templates::Instantiate("Kit/NavigationCell", bar->Find("Buttons"))->Find<engine::Text>("Text")->Content =
        TextUtils::GetLocalizedString(key);
  }
}

// The three error entries differ in colour alone; the content is the default one.
const ScreenEntry ERROR_BLUE("ErrorDialogContent", [](Driver&) { ShowError(DialogColor::Blue); });
const ScreenEntry ERROR_RED("ErrorDialogContentRed", [](Driver&) { ShowError(DialogColor::Red); });
const ScreenEntry ERROR_PURPLE("ErrorDialogContentPurple", [](Driver&) { ShowError(DialogColor::Purple); });
const ScreenEntry ERROR_PANEL("ErrorPanel", [](Driver&) { ErrorPanel::Show({}); });
const ScreenEntry UPDATE("UpdateDialog", [](Driver&) { ShowUpdate(3); });
// The same message without its last button, to show how the dialog lays out two.
const ScreenEntry UPDATE_TWO("UpdateDialogTwoButtons", [](Driver&) { ShowUpdate(2); });
const ScreenEntry ATT("AttPanel", [](Driver&) { ShowTemplate(ResourceUtils::ATT_PANEL); });
const ScreenEntry LANGUAGE("LanguageDialog", [](Driver&) { LanguageDialog::Show(PanelCanvas()); });
const ScreenEntry LOADING("BriskoLoading", [](Driver&) { BriskoLoading::Show(PanelCanvas()); });
// A toast stays a second; the sample's stays long enough to be looked at once the screen has settled.
constexpr float SAMPLE_TOAST_SECONDS = 4;

// The wait hands over the toast itself, so its time can be lengthened directly, with no search for
// it as in TOAST.
engine::Task<> ShowKitToast() {
  const auto toast = co_await Tovu_Toast::Show(PanelCanvas(), "BriskoCommon", "ErrorPanel-Content");
  toast->KeepTime = SAMPLE_TOAST_SECONDS;
}

const ScreenEntry KIT_TOAST("Tovu_Toast", [](Driver&) { ShowKitToast(); });
// Show gives no toast to hold here, so it is looked for under the canvas. The frame in between
// lets it come into being; without that the search could find nothing to set the time on.
const ScreenEntry TOAST("Toast", [](Driver& driver) {
  Toast::Show(PanelCanvas(), "BriskoCommon", "Network-Error");
  driver.Frame();
  PanelCanvas()->GetInChildren<Toast>()->KeepTime = SAMPLE_TOAST_SECONDS;
});
// ShowWidgets takes a driver already, so it is passed as it is.
const ScreenEntry WIDGETS("KitWidgets", ShowWidgets);

}  // namespace
}  // namespace drive
