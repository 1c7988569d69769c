/*
 * Opens a toast from its template, sets its text from a string table or directly, and lets one
 * tween sequence carry it from fade-in to removal.
 */
#include "Tovu/overlays/Tovu_Toast.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/assets/AddressableUtils.h"
#include "engine/text/Text.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(Tovu_Toast);

Tovu_Toast::Opening Tovu_Toast::CreateToast(ObjectRef parent) {
  return AddressableUtils::Open<Tovu_Toast>(DEFAULT_TEMPLATE_PATH, parent);
}

Tovu_Toast::Opening Tovu_Toast::Show(ObjectRef parent, std::string table, std::string key, TextArgs arguments) {
  const auto toast = co_await CreateToast(parent);
  toast->SetText(std::move(table), std::move(key), std::move(arguments));
  co_return toast;
}

Tovu_Toast::Opening Tovu_Toast::Show(ObjectRef parent, std::string key, std::initializer_list<TextArg> arguments) {
  return Show(parent, "Language", std::move(key), arguments);
}

Tovu_Toast::Opening Tovu_Toast::ShowNoKey(ObjectRef parent, std::string text) {
  const auto toast = co_await CreateToast(parent);
  // Goes past the string table and, unlike SetText, needs the label to exist.
  toast->ContentLabel()->Content = std::move(text);
  co_return toast;
}

void Tovu_Toast::OnStart() {
  // With the defaults, KeepTime 1 and AnimationDuration 0.2, this lasts 0.2 + 1 + 0.2 = 1.4 s.
  const Sequence life = Sequence(this).Append(PlayFadeInAnim()).AppendInterval(KeepTime).Append(PlayFadeOutAnim());
  PopupTweens::DestroyAfter(life, Object());
}

}  // namespace Tovu
