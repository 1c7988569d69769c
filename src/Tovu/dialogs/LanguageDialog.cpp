/*
 * Opens a panel and fills its scroll list with a row for each supported language. Each row is
 * loaded from its own prefab and then told which language it stands for.
 */
#include "Tovu/dialogs/LanguageDialog.h"

#include "Tovu/dialogs/LanguageItem.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "core/assets/AddressableUtils.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(LanguageDialog);

Task<Handle<LanguageDialog>> LanguageDialog::Show(ObjectRef parent) {
  return AddressableUtils::Open<LanguageDialog>(PATH, parent);
}

void LanguageDialog::OnStart() {
  Find<Button>("SafeArea/BackButton")->OnClick.Add(this, [this] { Tovu_Panel::DestroyPanel(Object()); });
  const ObjectRef list = Find<ScrollView>("SafeArea/Scroll View")->Content;
  // The tasks are not awaited, so OnStart doesn't wait for one row's prefab before it asks for the
  // next.
  for (Language language : LocalizationManager::SupportedLanguages) AddRow(list, language);
}

// Both parameters are taken by value: the coroutine can outlast the loop variable it was called
// with, and needs the language after the load.
Task<> LanguageDialog::AddRow(ObjectRef list, Language language) {
  const ObjectRef row = co_await AddressableUtils::AsyncLoadAsSceneObject(ITEM_PATH, list);
  row->Get<LanguageItem>()->SetLanguage(language);
}

}  // namespace Tovu
