/*
 * Sets an object's anchors by table lookup. A preset's value is its index into PRESETS, so the
 * rows must keep the order of AnchorPresets.
 */
#include "core/extensions/RectTransformExtensions.h"

void RectTransformExtensions::SetAnchorPreset(AnyObject rect, AnchorPresets presets) {
  struct Span {
    float Min, Max;
  };
  struct Anchors {
    Span X, Y;
  };
  constexpr Span LOW{0, 0}, MIDDLE{0.5f, 0.5f}, HIGH{1, 1}, WHOLE{0, 1};
  // clang-format off
  constexpr Anchors PRESETS[] = {
      {LOW, HIGH},    {LOW, MIDDLE},    {LOW, LOW},
      {MIDDLE, HIGH}, {MIDDLE, MIDDLE}, {MIDDLE, LOW},
      {HIGH, HIGH},   {HIGH, MIDDLE},   {HIGH, LOW},
      {WHOLE, HIGH},  {WHOLE, MIDDLE},  {WHOLE, LOW},
      {LOW, WHOLE},   {MIDDLE, WHOLE},  {HIGH, WHOLE},
      {WHOLE, WHOLE}};
  // clang-format on

  const auto index = static_cast<size_t>(presets);
  // A value outside the enum leaves the anchors as they are.
  if (index >= std::size(PRESETS)) return;
  // StrentchTop is 9, so its row is WHOLE by HIGH, which gives a minimum of {0, 1} and a maximum
  // of {1, 1}.
  const auto [x, y] = PRESETS[index];
  rect->AnchorMin = {x.Min, y.Min};
  rect->AnchorMax = {x.Max, y.Max};
}
