/*
 * Keeps a row's toggle in step with the game's language. A tap runs OnToggled, which logs and sets
 * the new language; the manager's change event then runs OnLanguageChanged, which sets the toggle
 * again. SetLanguage has to come before OnStart, which compares the row's language with the
 * current one.
 */
#include "Tovu/dialogs/LanguageItem.h"

#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/UiUtils.h"
#include "engine/base/EnumNames.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(LanguageItem);

void LanguageItem::SetLanguage(Language language) {
  _language = language;
  const auto label = Find<Text>("Text");
  label->Content = LanguageExtension::GetName(language);
  if (UiUtils::IsUiRtl(language)) UiUtils::FixArabic(label, true);
}

void LanguageItem::OnStart() {
  Get<Toggle>()->OnValueChanged.Add(this, &LanguageItem::OnToggled);
  Managers::Localization->OnLanguageChanged.Add(this, &LanguageItem::OnLanguageChanged);
  OnLanguageChanged();
}

void LanguageItem::OnDisable() {
  if (Managers::Localization) Managers::Localization->OnLanguageChanged.Remove(this);
}

void LanguageItem::OnLanguageChanged() { Get<Toggle>()->SetOn(_language == Managers::Localization->CurrentLanguage()); }

void LanguageItem::OnToggled(bool isOn) {
  if (_language == Managers::Localization->CurrentLanguage()) {
    // A tap on the current language's row would switch it off, so it is put back on, silently, to
    // keep OnToggled from running again.
    Get<Toggle>()->SetOnWithoutNotify(true);
  } else if (isOn) {
    Managers::Analytics->LogEvent("Setting_change_lang", {{"lang", EnumName(_language)}});
    Managers::Localization->SetCurrentLanguage(_language);
  }
}

}  // namespace Tovu
