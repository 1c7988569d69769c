/*
 * Builds a settings page from a list of row kinds and carries out what a click on each row means.
 * SetElements creates the rows in order; LookOf supplies icon, texts and style, and SwitchOf ties
 * a kind to its stored setting. Each row reports back twice, when it starts and when it is
 * clicked, and both handlers go by its ElementType. A new kind therefore needs an entry in LookOf,
 * and either one in SwitchOf or a case in the click handler.
 */
#include "settings/framework/SettingsPanel.h"

#include <optional>

#include "Tovu/panels/Panel.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/ScreenHelpers.h"
#include "core/device/SocialLoginHelper.h"
#include "engine/ui/ScrollView.h"
#include "settings/DialogUtils.h"
#include "settings/SettingSwitch.h"
#include "settings/framework/AboutPanel.h"
#include "settings/framework/LanguagePanel.h"
#include "settings/framework/feedback/FeedbackPanel.h"

using namespace engine;

namespace Brisko::Dialog {
namespace {

using Kind = SettingElements;

// Joins a row's style to the keys of its texts, which are looked up in SETTINGS_STRING_TABLE. An
// empty SubKey leaves the row with one line.
struct RowLook {
  SettingButtonStyle Style;
  const char* TextKey;
  const char* SubKey = "";
};

RowLook Plain(const char* icon, const char* textKey) { return {{.IconPath = icon}, textKey}; }
RowLook Switch(const char* icon, const char* textKey) { return {{.IconPath = icon, .IsToggle = true}, textKey}; }
RowLook Arrow(const char* icon, const char* textKey) { return {{.IconPath = icon, .IsArrow = true}, textKey}; }

// Reads the account state when the row is made, so the same kind offers either signing in or
// signing out. Only the signed-in look replaces the usual arrow.
RowLook SignLook() {
  const bool isSignedIn = Managers::Account->IsSignedIn();
  RowLook look = Arrow("SettingsPanel/Sprite/icon_sign_in.png", isSignedIn ? "Setting-SignOut" : "Setting-SignIn");
  look.SubKey = isSignedIn ? "Setting-SignOutContent" : "Setting-SignInContent";
  if (isSignedIn) look.Style.ArrowPath = "SettingsPanel/Sprite/icon_signout.png";
  return look;
}

std::optional<RowLook> LookOf(Kind kind) {
  switch (kind) {
    case Kind::Sound: return Switch("SettingsPanel/Sprite/icon_sound.png", "Setting-Sound");
    case Kind::Music: return Switch("SettingsPanel/Sprite/icon_music.png", "Setting-Music");
    case Kind::Vibration: return Switch("SettingsPanel/Sprite/icon_vibration.png", "Setting-Vibrate");
    case Kind::Language: return Arrow("SettingsPanel/Sprite/icon_language.png", "Setting-Language");
    case Kind::Restore: return Plain("SettingsPanel/Sprite/setting_restore _purchases.png", "Setting-RestorePurchases");
    case Kind::SignIn: return SignLook();
    case Kind::Facebook: return Arrow("SettingsPanel/Sprite/icon_facebook.png", "Setting-Facebook");
    case Kind::ContactUs: return Arrow("SettingsPanel/Sprite/icon_contact_us.png", "Setting-ContactUs");
    case Kind::ReviewUS: return Plain("SettingsPanel/Sprite/icon_rate_us.png", "Setting-ReviewUs");
    case Kind::About: return Arrow("SettingsPanel/Sprite/icon_about.png", "Setting-About");
    case Kind::DeleteAccount: return Arrow("SettingsPanel/Sprite/icon_delete.png", "Setting-Delete");
    // Line ends up here, as it has no button; SetElements sends it to CreateLine instead.
    default: return std::nullopt;
  }
}

/// Null for a row that is no switch.
const SettingSwitch* SwitchOf(Kind kind) {
  switch (kind) {
    case Kind::Sound: return &SettingSwitch::SOUND;
    case Kind::Music: return &SettingSwitch::MUSIC;
    case Kind::Vibration: return &SettingSwitch::VIBRATION;
    default: return nullptr;
  }
}

}  // namespace

ENGINE_COMPONENT(SettingsPanel);

Task<Handle<SettingsPanel>> SettingsPanel::Show(ObjectRef parent) {
  return AddressableUtils::Open<SettingsPanel>(DialogUtils::SettingPanel, parent);
}

void SettingsPanel::OnStart() {
  // The flag is shared by all panels and rises only at start, whereas Current is already set at
  // creation.
  _isShowing = true;
  Find<Button>("SafeArea/BackButton")->OnClick.Add(this, &SettingsPanel::OnClickBackButton);
  Managers::Analytics->LogEvent("Setting_dialog_show");
}

void SettingsPanel::OnClickBackButton() { Panel::DestroyPanel(Object()); }

void SettingsPanel::SetElements(const std::vector<SettingElements>& elements) {
  const ObjectRef content = Find<ScrollView>("SafeArea/Scroll View")->Content;
  // Both calls finish loading before they return, so the rows stand in the order of the list:
  // Sound, Line, About gives a button, a line and a button.
  for (Kind kind : elements) kind == Kind::Line ? CreateLine(content) : CreateButton(kind, content);
}

void SettingsPanel::CreateLine(ObjectRef parent) {
  // Waiting here keeps a line from arriving after the buttons that follow it.
  AddressableUtils::AsyncLoadAsSceneObject(LINE_PATH, parent).WaitForCompletion();
}

void SettingsPanel::CreateButton(Kind kind, ObjectRef parent) {
  const auto button = AddressableUtils::OpenNow<SettingButton>(BUTTON_PATH, parent);
  // A kind without a look still gets its button and handlers, just no icon or text.
  if (const std::optional<RowLook> look = LookOf(kind)) {
    button->SetStyle(look->Style);
    button->SetLocalKey(SETTINGS_STRING_TABLE, look->TextKey);
    button->SetSubLocalKey(SETTINGS_STRING_TABLE, look->SubKey);
  }
  // This must be set before the row starts, since the init handler picks the setting by it.
  button->ElementType = kind;
  button->OnSettingButtonInit.Add(this, &SettingsPanel::OnSettingButtonInit);
  button->OnClickSettingButton.Add(this, &SettingsPanel::OnClickSettingButton);
}

void SettingsPanel::OnSettingButtonInit(SettingButton& button) {
  // SetStyle has drawn every switch as on; this shows the stored value instead. Other rows get
  // null and are left as they are.
  if (const SettingSwitch* setting = SwitchOf(button.ElementType)) button.SetToggle(setting->IsOn());
}

void SettingsPanel::OnClickSettingButton(SettingButton& button) {
  if (const SettingSwitch* setting = SwitchOf(button.ElementType)) {
    setting->Flip();
    // The value is read back after the flip, so the row shows what the setting now holds.
    // Returning here keeps switches out of the cases below.
    return button.SetToggle(setting->IsOn());
  }
  // Pages open beside this panel rather than inside it, so they are not its children.
  const ObjectRef parent = Object()->Parent();
  switch (button.ElementType) {
    case Kind::Language: LanguagePanel::Show(parent); break;
    case Kind::SignIn: AddressableUtils::AsyncLoadAsSceneObject(DialogUtils::SignPanel(), parent); break;
    case Kind::ContactUs: FeedbackPanel::Show(parent); break;
    case Kind::About: AboutPanel::Show(parent); break;
    case Kind::DeleteAccount: AddressableUtils::AsyncLoadAsSceneObject(DialogUtils::DeletePanel, parent); break;
    case Kind::Restore:
      // The action is empty until the opener sets it, and calling an empty std::function would
      // throw.
      if (OnRestoreClickedAction) OnRestoreClickedAction();
      break;
    case Kind::Facebook:
      Managers::Analytics->LogEvent("Setting_Facebook_click");
      SocialLoginHelper::OpenFbPage();
      break;
    case Kind::ReviewUS:
      // The click is logged even when no action is set.
      Managers::Analytics->LogEvent("Setting_review_click");
      if (OnReviewUsClickedAction) OnReviewUsClickedAction();
      break;
    default: break;
  }
}

}  // namespace Brisko::Dialog
