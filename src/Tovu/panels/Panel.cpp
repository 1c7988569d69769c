/*
 * Starts the listed enter animations when the pop-up starts and the listed exit animations when it
 * is told to close. Listed animations run side by side: fades act on the pop-up's own object,
 * scaling on its first child. Each exit path ends in destroying the object, and OnDestroy then
 * runs the OnDestoryed callback.
 */
#include "Tovu/panels/Panel.h"

#include "Tovu/layout/SafeArea.h"
#include "Tovu/panels/PopupTweens.h"
#include "Tovu/style/Tovu_Text.h"
#include "core/utils/UiUtils.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using namespace Tovu::PopupTweens;

ENGINE_COMPONENT(Panel);

void Panel::DestroyPanel(ObjectRef obj) {
  if (const auto panel = obj ? obj->Get<Panel>() : nullptr) panel->PlayExitAnim();
}

void Panel::Bind(Fields& fields) {
  fields("DefaultEnterAnimTypes", DefaultEnterAnimTypes);
  fields("DefaultExitAnimTypes", DefaultExitAnimTypes);
  fields("AnimationDuration", AnimationDuration);
  fields("IsAutoSetSafeArea", IsAutoSetSafeArea);
}

void Panel::OnStart() {
  if (IsAutoSetSafeArea) SetNotchPos();
  PlayEnterPanelAnim();
  CheckUiRtl();
}

void Panel::OnDestroy() {
  if (OnDestoryed) OnDestoryed();
}

void Panel::SetOrder(int order) {
  Object()->GetOrAdd<Raycaster>();
  // The first call adds a canvas if there is none; later calls reuse it and only change its order.
  const auto canvas = Object()->GetOrAdd<Canvas>();
  canvas->OverrideSorting = true;
  canvas->SortingOrder = order;
}

void Panel::SetNotchPos() {
  if (const ObjectRef area = Find("SafeArea")) SafeArea::Fit(area);
}

Task<> Panel::CheckUiRtl() {
  if (!UiUtils::IsUiRtl(Language::Unknown)) co_return;
  co_await NextFrame();
  for (const Handle<Text>& text : Object()->GetAllInChildren<Text>(true)) Tovu::Tovu_Text::FixIfLocalized(text);
}

void Panel::PlayEnterPanelAnim() {
  // ZoomIn and ElasticIn both write the first child's scale, so they clash in one list; FadeIn
  // goes with either.
  for (EnterAnimType type : DefaultEnterAnimTypes) PlayEnterAnimOf(type);
}

void Panel::PlayEnterAnimOf(EnterAnimType type) {
  switch (type) {
    case EnterAnimType::FadeIn: return PlayFadeInAnim();
    case EnterAnimType::ZoomIn: return PlayZoomInAnim();
    case EnterAnimType::ElasticIn: return PlayElasticInAnim();
    case EnterAnimType::None: return;
  }
}

void Panel::PlayFadeInAnim() { FadeIn(Object(), AnimationDuration); }

void Panel::PlayZoomInAnim() {
  const ObjectRef root = Object()->Child(0);
  if (!root) return;
  // Set at once, so that the child is not seen at full size before the tween takes hold.
  root->SetScale(0);
  tween::Scale(root, 1, AnimationDuration);
}

void Panel::PlayElasticInAnim() {
  if (const ObjectRef root = Object()->Child(0)) Elastic(root);
}

void Panel::PlayExitAnim() {
  _closing = true;
  // Without this an empty list would start nothing, and the pop-up would stay open with IsClosing
  // already true.
  if (DefaultExitAnimTypes.empty()) PlayExitAnimOf(ExitAnimType::None);
  for (ExitAnimType type : DefaultExitAnimTypes) PlayExitAnimOf(type);
}

void Panel::PlayExitAnimOf(ExitAnimType type) {
  switch (type) {
    case ExitAnimType::None: return Object()->Destroy();
    case ExitAnimType::FadeOut: return PlayFadeOutAnim();
    case ExitAnimType::ShrinkOut: return PlayShrinkOutAnim();
  }
}

void Panel::PlayFadeOutAnim() { DestroyAfter(FadeTo(Object(), 0, AnimationDuration), Object()); }

void Panel::PlayShrinkOutAnim() {
  const ObjectRef root = Object()->Child(0);
  // With no child there is no tween whose end could destroy the pop-up, so it goes now.
  if (!root) return Object()->Destroy();
  DestroyAfter(tween::Scale(root, 0, AnimationDuration), Object());
}
