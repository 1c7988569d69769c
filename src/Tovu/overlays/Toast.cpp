/*
 * Opens a toast from its template, fills in its text, and removes it once KeepTime has passed
 * since its start or latest refresh.
 */
#include "Tovu/overlays/Toast.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/assets/AddressableUtils.h"

using namespace engine;

ENGINE_COMPONENT(Toast);

Toast::Opening Toast::CreateToast(ObjectRef parent) {
  return AddressableUtils::Open<Toast>(DEFAULT_TEMPLATE_PATH, parent);
}

Toast::Opening Toast::Show(ObjectRef parent, std::string table, std::string key, TextArgs arguments) {
  const auto toast = co_await CreateToast(parent);
  toast->SetText(std::move(table), std::move(key), std::move(arguments));
  co_return toast;
}

Toast::Opening Toast::Show(ObjectRef parent, std::string key, std::initializer_list<TextArg> arguments) {
  return Show(parent, "Language", std::move(key), arguments);
}

void Toast::RefreshStartTime() {
  if (_startTime) _startTime = Time::Now;
}

void Toast::OnStart() {
  _startTime = Time::Now;
  PlayFadeInAnim();
  DelayDisappears();
}

Routine Toast::DelayDisappears() {
  // The start time is read afresh at each check, so with KeepTime 1 a refresh at 0.8 s puts the
  // fade off to 1.8 s.
  co_await Until([this] { return Time::Now - *_startTime > KeepTime; });
  // An empty start time marks the fade-out, and RefreshStartTime then leaves it alone.
  _startTime.reset();
  Tovu::PopupTweens::DestroyAfter(PlayFadeOutAnim(), Object());
}
