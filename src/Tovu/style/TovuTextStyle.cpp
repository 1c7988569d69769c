/*
 * The constructor copies a built-in table into `TextConfigs`, so a new instance has styles before
 * anything is bound to it. `Bind` then exposes that same list as a field. `GetTextConfigNames` and
 * `GetTovuTextConfig` both follow the order of the list, so a position in the names is also the
 * index of the style.
 */
#include "Tovu/style/TovuTextStyle.h"

#include <fmt/core.h>

#include "Tovu/style/TovuColorScheme.h"
#include "core/utils/ColorUtils.h"
#include "engine/scene/Fields.h"

namespace Tovu {
namespace {

// A row's position becomes its index in a new list, with "default" at 0. A row inserted in the
// middle shifts the index of those after it.
constexpr struct {
  const char* Key;
  int FontSize;
  bool Bold;
  int Rgb;
} DEFAULT_STYLES[] = {
    {"default", 36, true, 0xFFFFFF},
    {"t_popup_title", 48, true, 0x333333},
    {"t_popup_body", 38, false, 0x666666},
    {"t_popup_text_link", 38, true, 0x666666},
    {"t_page_title", 52, true, 0x333333},
    {"t_page_title_sub", 48, true, 0x333333},
    {"t_page_description", 32, false, 0x666666},
    {"t_list_item", 48, true, 0x333333},
    {"t_list_description", 36, false, 0x666666},
    {"t_card_description", 36, true, 0x666666},
    {"t_done_title", 86, true, 0x000000},
    {"t_done_title_firstwin", 56, true, 0x000000},
    {"t_done_level", 48, true, 0x000000},
    {"t_done_info", 34, true, 0x000000},
    {"t_done_cta", 60, true, 0x000000},
    {"t_reward_num", 56, false, 0x000000},
    {"t_btn_l", 52, true, 0xFFFFFF},
    {"t_btn_m", 42, true, 0xFFFFFF},
    {"t_btn_s", 32, true, 0xFFFFFF},
    {"t_btn_label", 32, true, 0xFFFFFF},
    {"t_hud", 32, true, 0xFFFFFF},
    {"t_done_title_fail", 64, true, 0x000000},
    {"t_done_tip_label", 24, true, 0xFFFFFF},
    {"t_done_tip_body", 36, true, 0x000000},
    {"t_done_text_link", 40, true, 0x000000},
};

}  // namespace

ENGINE_COMPONENT(TovuTextStyle);

void TovuTextConfig::Bind(engine::Fields& fields) {
  fields("Key", Key);
  fields("FontSize", FontSize);
  fields("Bold", Bold);
  fields("Color", Color);
}

// The bold part brings its own spaces, so a regular style still gets one: "t_popup_body (38
// 666666)".
std::string TovuTextConfig::ToString() const {
  return fmt::format("{} ({}{}{})", Key, FontSize, Bold ? " B " : " ", ToHexRgb(Color));
}

TovuTextStyle::TovuTextStyle() {
  for (const auto& style : DEFAULT_STYLES) {
    TextConfigs.push_back({style.Key, style.FontSize, style.Bold, ColorUtils::RGB(style.Rgb)});
  }
}

void TovuTextStyle::Bind(engine::Fields& fields) { fields("TextConfigs", TextConfigs); }

// Hands out a copy, so changes to the result don't reach the list.
TovuTextConfig TovuTextStyle::GetTovuTextConfig(int index) const {
  return index >= 0 && index < std::ssize(TextConfigs) ? TextConfigs[index] : TovuTextConfig();
}

std::vector<std::string> TovuTextStyle::GetTextConfigNames() const {
  std::vector<std::string> names;
  for (const TovuTextConfig& config : TextConfigs) names.push_back(config.ToString());
  return names;
}

}  // namespace Tovu
