#pragma once

#include "core/extensions/AnyObject.h"

// clang-format off
enum class AnchorPresets {
  LeftTop, LetfMiddle, LeftBottom,
  CenterTop, CenterMiddle, CenterBottom,
  RightTop, RightMiddle, RightBottom,
  StrentchTop, StrentchMiddle, StrentchBottom,
  LeftStrench, CenterStrench, RightStrench,
  StrenchStrench,
};
// clang-format on

/// Setters for one part of an object's rectangle.
inline namespace RectTransformExtensions {

inline void SetWidth(AnyObject rect, float width) { rect->SizeDelta.x = width; }
inline void SetHeight(AnyObject rect, float height) { rect->SizeDelta.y = height; }
inline void SetAnchoredX(AnyObject rect, float x) { rect->AnchoredPosition.x = x; }
inline void SetAnchoredY(AnyObject rect, float y) { rect->AnchoredPosition.y = y; }

// Offsets from the anchors, so a right or top edge moves inwards with a negative value.
inline void SetLeft(AnyObject rect, float left) { rect->SetOffsetMin({left, rect->OffsetMin().y}); }
inline void SetBottom(AnyObject rect, float bottom) { rect->SetOffsetMin({rect->OffsetMin().x, bottom}); }
inline void SetRight(AnyObject rect, float right) { rect->SetOffsetMax({right, rect->OffsetMax().y}); }
inline void SetTop(AnyObject rect, float top) { rect->SetOffsetMax({rect->OffsetMax().x, top}); }

void SetAnchorPreset(AnyObject rect, AnchorPresets presets);

}  // namespace RectTransformExtensions
