/*
 * Opens the language list at once, then fills its scroll view with one row for each supported
 * language, loaded asynchronously.
 */
#include "settings/framework/LanguagePanel.h"

#include "Tovu/panels/Panel.h"
#include "core/ScreenHelpers.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Brisko::Dialog {

ENGINE_COMPONENT(LanguagePanel);

Handle<LanguagePanel> LanguagePanel::Show(ObjectRef parent) {
  return AddressableUtils::OpenNow<LanguagePanel>(PATH, parent);
}

void LanguagePanel::OnStart() {
  Find<Button>("SafeArea/BackButton")->OnClick.Add(this, [this] { Panel::DestroyPanel(Object()); });
  const ObjectRef content = Find<ScrollView>("SafeArea/Scroll View")->Content;
  // The tasks are not awaited, so OnStart can return before the rows exist.
  for (Language language : LocalizationManager::SupportedLanguages) InstantiateLangItem(content, language);
}

Task<> LanguagePanel::InstantiateLangItem(ObjectRef content, Language language) {
  // The language is held by value, since it is needed again after this wait.
  const auto item = co_await AddressableUtils::Open<LanguageItem>(LANGUAGE_ITEM_PATH, content);
  item->SetLanguage(language);
}

}  // namespace Brisko::Dialog
