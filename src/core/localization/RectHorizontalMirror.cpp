/*
 * Flips chosen objects of a screen for right-to-left languages by rewriting their layout values at
 * start. `OnStart` sends one list through `SetMirror` and turns the objects of the other by half a
 * turn. A second pass over the same object would put its pivot and position back, so it belongs in
 * the list once.
 */
#include "core/localization/RectHorizontalMirror.h"

#include "core/utils/UiUtils.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

using namespace engine;

ENGINE_COMPONENT(RectHorizontalMirror);

namespace {

constexpr float HALF_TURN = 180;

void MirrorText(Handle<Text> text) {
  // The right-to-left mark swaps the alignment itself, and a label may be given that mark later.
  if (UiUtils::IsUiRtl()) return UiUtils::FixArabic(text);
  // Reached only when `SetMirror` is called outside a right-to-left UI, since `OnStart` leaves
  // early there.
  if (text->Align != TextAlign::Center)
    text->Align = text->Align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

}  // namespace

void RectHorizontalMirror::Bind(Fields& fields) {
  fields("MirrorNodeList", MirrorNodeList);
  fields("RotateNodeList", RotateNodeList);
}

void RectHorizontalMirror::OnStart() {
  if (!UiUtils::IsUiRtl()) return;
  for (const ObjectRef& node : MirrorNodeList) SetMirror(node);
  for (const ObjectRef& node : RotateNodeList) {
    if (node) node->Rotation.y = HALF_TURN;
  }
}

void RectHorizontalMirror::SetMirror(ObjectRef node) {
  if (!node) return;
  // An object with anchor 0, pivot 0 and position 20 ends with anchor 1, pivot 1 and position -20,
  // the same gap from the opposite edge. One stretched between two different anchors keeps them.
  if (node->AnchorMin.x == node->AnchorMax.x) node->AnchorMin.x = node->AnchorMax.x = 1 - node->AnchorMin.x;
  node->Pivot.x = 1 - node->Pivot.x;
  node->AnchoredPosition.x = -node->AnchoredPosition.x;
  if (const Handle<Text> text = node->Get<Text>()) MirrorText(text);
  if (const Handle<LayoutGroup> layout = node->Get<LayoutGroup>()) layout->Mirror();
}
