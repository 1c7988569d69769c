/*
 * Keeps an ordered list of named colours and answers lookups by key, by position and by colour.
 * The constructor fills the list with a built-in palette, which the bound field can replace. A
 * position in the list is the index that the lookups and GetColorSchemeNames share, so reordering
 * entries changes what a stored index means.
 */
#include "Tovu/style/TovuColorScheme.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/utils/ColorUtils.h"
#include "engine/scene/Fields.h"

namespace Tovu {
namespace {

// Black with zero alpha, the answer for an unknown key or an index out of range.
constexpr engine::Color NO_COLOR{0, 0, 0, 0};
// Compared with a squared distance: one byte step in a channel gives (1/255)^2, about 1.5e-5, and
// so counts as another colour.
constexpr float SAME_COLOR_TOLERANCE = 1e-10f;

constexpr std::pair<const char*, int> DEFAULT_PALETTE[] = {
    {"default", 0xFFFFFF},  {"grey110", 0x000000},   {"grey100", 0x333333},   {"grey90", 0x3D3D3D},
    {"grey80", 0x666666},   {"grey70", 0xA6A6A6},    {"grey60", 0xC2C2C2},    {"grey50", 0xCCCCCC},
    {"grey40", 0xD6D6D6},   {"grey30", 0xE9E9E9},    {"grey20", 0xF0F0F0},    {"grey10", 0xF8F8F8},
    {"grey00", 0xFFFFFF},   {"blue100", 0x0D7BE1},   {"blue100f", 0x1877F2},  {"blue90", 0x4B9FFB},
    {"blue80", 0x5EB6FF},   {"green110", 0x1B5E20},  {"green100", 0x35AB09},  {"green90", 0x33C509},
    {"green90m", 0x57B57B}, {"orange110", 0xBF360C}, {"orange100", 0xE37819}, {"orange90", 0xFB8B00},
    {"orange80", 0xFFC331}, {"yellow110", 0xA95F00}, {"yellow100", 0xFDD735}, {"pink110", 0x880E4F},
    {"pink100", 0xEB3F79},  {"pink90", 0xFF3F71},    {"red100", 0xFF1149},
};

}  // namespace

ENGINE_COMPONENT(TovuColorScheme);

std::string ToHexRgb(engine::Color color) {
  // Clamps, then rounds: 0.5 gives 127.5 and so 128, written as 80, while 1.2 gives FF.
  const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

void ColorKeyValuePair::Bind(engine::Fields& fields) {
  fields("Key", Key);
  fields("Value", Value);
}

std::string ColorKeyValuePair::ToString() const { return Key + " " + ToHexRgb(Value); }

TovuColorScheme::TovuColorScheme() {
  for (const auto& [key, rgb] : DEFAULT_PALETTE) ColorScheme.push_back({key, ColorUtils::RGB(rgb)});
}

void TovuColorScheme::Bind(engine::Fields& fields) { fields("ColorScheme", ColorScheme); }

engine::Color TovuColorScheme::GetColor(std::string_view key) const {
  const auto found = std::ranges::find(ColorScheme, key, &ColorKeyValuePair::Key);
  return found == ColorScheme.end() ? NO_COLOR : found->Value;
}

engine::Color TovuColorScheme::GetColor(int index) const {
  // The 31 built-in entries answer to 0 through 30.
  return index >= 0 && index < std::ssize(ColorScheme) ? ColorScheme[index].Value : NO_COLOR;
}

int TovuColorScheme::GetColorIndex(engine::Color color) const {
  // The first match wins: in the built-in palette white gives 0 for "default", not 12 for
  // "grey00".
  const auto found = std::ranges::find_if(ColorScheme, [color](const ColorKeyValuePair& entry) {
    const engine::Color d = entry.Value - color;
    return d.R * d.R + d.G * d.G + d.B * d.B + d.A * d.A < SAME_COLOR_TOLERANCE;
  });
  return found == ColorScheme.end() ? -1 : static_cast<int>(found - ColorScheme.begin());
}

std::vector<std::string> TovuColorScheme::GetColorSchemeNames() const {
  std::vector<std::string> names;
  for (const ColorKeyValuePair& entry : ColorScheme) names.push_back(entry.ToString());
  return names;
}

}  // namespace Tovu
