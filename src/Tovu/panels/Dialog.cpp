/*
 * Loads the backdrop, puts a body into its safe area and waits for that body's result in a task of
 * its own. When the wait ends, by a result or a failure, a scope guard starts the exit animation.
 * That animation in turn destroys the backdrop.
 */
#include "Tovu/panels/Dialog.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/assets/AddressableUtils.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float FADE_TIME = 0.03f;

}  // namespace

ENGINE_COMPONENT(Dialog);

Task<Handle<Dialog>> Dialog::ShowWithContent(ObjectRef parent, Handle<DialogContent> content,
                                             std::function<void()> callback) {
  const ObjectRef host = co_await AddressableUtils::AsyncLoadAsSceneObject(PATH, parent);
  const auto dialog = host->Get<Dialog>();
  // A backdrop whose body went while it loaded could never be closed.
  if (!content) host->Destroy();
  // The wait for the body is only started here, so the returned task ends with the dialog still
  // open. A body that is gone is turned down, and its callback never runs.
  dialog->AddDialogContent(content, std::move(callback));
  co_return dialog;
}

void Dialog::Bind(Fields& fields) {
  fields("EnterAnim", EnterAnim);
  fields("ExitAnim", ExitAnim);
}

void Dialog::OnCreate() { _safeArea = Find("SafeArea"); }

void Dialog::AddDialogContent(Handle<DialogContent> content, std::function<void()> callback) {
  if (_content || !content) return;
  _content = content;
  content->Object()->SetParent(_safeArea);
  AsyncWaitForCompletion(std::move(callback));
}

Task<> Dialog::AsyncWaitForCompletion(std::function<void()> callback) {
  const ScopeGuard close([host = Object()] { CloseIfOpen(host); });
  // Throws when the body goes without a result: the callback is then skipped, and the guard still
  // closes the backdrop.
  co_await _content->GetResult();
  if (callback) callback();
}

void Dialog::CloseIfOpen(ObjectRef host) {
  // The host may be gone or on its way out by the time the guard runs.
  if (host && !host->IsDestroying()) DestroyPanel(host);
}

void Dialog::PlayEnterAnimation() {
  if (EnterAnim == EnterAnimType::FadeIn) PlayFadeInEnterAnimation();
}

void Dialog::PlayExitAnimation() {
  switch (ExitAnim) {
    case ExitAnimType::FadeOut: return PlayFadeOutExitAnimation();
    case ExitAnimType::None: return Object()->Destroy();
  }
}

void Dialog::PlayFadeInEnterAnimation() { PopupTweens::FadeIn(Object(), FADE_TIME); }

void Dialog::PlayFadeOutExitAnimation() {
  PopupTweens::DestroyAfter(PopupTweens::FadeTo(Object(), 0, FADE_TIME), Object());
}

}  // namespace Tovu
