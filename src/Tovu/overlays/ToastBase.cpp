/*
 * Resolves the message label at creation and gives both toasts their text setters and their fades,
 * which act on the toast's whole object.
 */
#include "Tovu/overlays/ToastBase.h"

#include "Tovu/panels/PopupTweens.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

using namespace engine;

void ToastBase::Bind(Fields& fields) {
  fields("KeepTime", KeepTime);
  fields("AnimationDuration", AnimationDuration);
}

void ToastBase::OnCreate() { _contentLabel = Find<Text>("Bg/Content"); }

void ToastBase::SetText(std::string table, std::string key, TextArgs arguments) {
  // A template without the label gets no message, but the toast still runs its course.
  if (!_contentLabel) return;
  SetLocalizedString(_contentLabel->Object(), table, key, std::move(arguments));
}

void ToastBase::SetText(std::string key, std::initializer_list<TextArg> arguments) {
  SetText("Language", std::move(key), arguments);
}

Tween ToastBase::PlayFadeInAnim() { return Tovu::PopupTweens::FadeIn(Object(), AnimationDuration); }

Tween ToastBase::PlayFadeOutAnim() { return Tovu::PopupTweens::FadeTo(Object(), 0, AnimationDuration); }
