/*
 * Fills a dialog from a JSON message and carries out the action behind the button that is tapped.
 * BindMessage copies the message, sets the texts and gives each shown button its own entry; a tap
 * passes that entry to HandleAction. The stored message is needed later, when a skip reads its id.
 */
#include "Tovu/dialogs/UpdateDialog.h"

#include <array>

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "core/device/DeviceUtils.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/updates/UpdateManager.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/DictionaryExtension.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

constexpr std::array BUTTONS{"SafeArea/Bg/UpdateBtn", "SafeArea/Bg/CancelBtn", "SafeArea/Bg/SkipBtn"};
constexpr int LINK_COLOR = 0x6F767A;
constexpr float LINK_FONT_SIZE = 42;

/// Empty when the record has no text of that name.
std::string TextOf(const Json& record, const char* key) {
  // A value of another type, such as a number, counts as missing too, so bad data cannot throw
  // here.
  const auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

ENGINE_COMPONENT(UpdateDialog);

void UpdateDialog::BindMessage(const Json& msg) {
  _msg = msg;
  Find<Text>("SafeArea/Bg/Title")->Content = TextOf(msg, "title");
  Find<Text>("SafeArea/Bg/Content")->Content = TextOf(msg, "msg");

  // An empty list is how the server forces an update.
  const bool hasButtons = msg.contains("buttons") && msg["buttons"].is_array();
  // Without a list, a single cancel entry stands in, and its missing title is filled below with a
  // localized text. An empty list stays empty and hides all three buttons.
  const Json entries = hasButtons ? msg["buttons"] : Json::array({Json{{"action", "cancel"}}});
  for (size_t i = 0; i < BUTTONS.size(); ++i) {
    const ObjectRef button = Find(BUTTONS[i]);
    button->SetActive(i < entries.size());
    if (i >= entries.size()) continue;
    button->GetInChildren<Text>()->Content = TextOf(entries[i], "title");
    // The entry is copied into the handler because the local list is gone by the time of a tap.
    button->Get<Button>()->OnClick.Add(this, [this, info = entries[i]] { HandleAction(info); });
  }
  if (!hasButtons) SetLocalizedString(Find(BUTTONS[0])->Find("Text"), "TovuCommon", "Kit-Ok");
  UpdateCancelBtnStyleAndLayout(Find(BUTTONS[1]), entries.size());
}

void UpdateDialog::UpdateCancelBtnStyleAndLayout(ObjectRef cancelBtn, size_t count) {
  // Just with two entries does the second button become a plain underlined link, leaving the first
  // one to stand out.
  if (count != 2) return;
  cancelBtn->Get<Image>()->Color.A = 0;
  const auto label = cancelBtn->Find<Text>("Text");
  label->Color = ColorUtils::RGB(LINK_COLOR);
  label->Bold = label->Underline = true;
  label->AutoSize = false;
  label->FontSize = LINK_FONT_SIZE;
  label->OutlineWidth = 0;
  label->ShadowOffset = Vec2(0);
}

// The actions update and openUrl leave the dialog open. The other two must first take the
// ChoiceLock, and if it is refused nothing happens. An unknown or missing action does nothing.
void UpdateDialog::HandleAction(const Json& info) {
  const std::string action = TextOf(info, "action");
  if (action == "update") {
    OpenMarket();
    Managers::Analytics->LogEvent("Update_page_click");
  } else if (action == "openUrl") {
    DeviceUtils::OpenUrl(TextOf(info, "url"));
  } else if (action == "cancel" && ChoiceLock::Take(Object())) {
    Panel::DestroyPanel(Object());
    Managers::Analytics->LogEvent("Update_page_cancel");
  } else if (action == "skip" && ChoiceLock::Take(Object())) {
    // Read as the update manager reads it when it decides whether to show the notice.
    if (int id = 0; DictionaryExtension::TryGetInt(_msg, "id", id)) Managers::Updates->SetSkippedMssageId(id);
    // The dialog closes even when the message has no id to remember.
    Panel::DestroyPanel(Object());
  }
}

void UpdateDialog::OpenMarket() { UpdateManager::OpenMarket(); }

void UpdateDialog::OnStart() { Managers::Analytics->LogEvent("Update_page_show"); }

void UpdateDialog::OnDestroy() {
  if (DestroyCallback) DestroyCallback();
}
