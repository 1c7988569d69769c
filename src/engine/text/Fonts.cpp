#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include <pango/pangocairo.h>

namespace engine {
namespace {

struct State {
  std::string Language = "en";
  std::map<std::string, std::vector<std::string>, std::less<>> Fallbacks;
  int Version = 1;
  std::array<PangoContext*, 2> Contexts{};
};

State& TheState() {
  static State state;
  return state;
}

/// Every font starts with one family for each of the common scripts.
std::vector<std::string>& FallbacksOf(std::string_view font) {
  static const std::vector<std::string> COMMON{"Noto Sans",       "Noto Sans Arabic",     "Noto Sans Hebrew",
                                               "Noto Sans Thai",  "Noto Sans Devanagari", "Noto Sans Bengali",
                                               "Noto Sans Tamil", "Noto Sans CJK SC"};
  return TheState().Fallbacks.try_emplace(std::string(font), COMMON).first->second;
}

/// Without hinting or rounding, a layout is the same at every size and can be scaled freely.
PangoContext* NewContext(bool rightToLeft) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_base_dir(context, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  return context;
}

}  // namespace

void Fonts::SetLanguage(std::string_view code) {
  if (TheState().Language == code) return;
  TheState().Language = code;
  ++TheState().Version;
}

void Fonts::AddFallback(std::string_view font, std::string_view family) {
  std::vector<std::string>& fallbacks = FallbacksOf(font);
  if (std::ranges::find(fallbacks, family) != fallbacks.end()) return;
  fallbacks.emplace_back(family);
  ++TheState().Version;
}

int Fonts::Version() { return TheState().Version; }

std::string Fonts::WithFallbacks(std::string_view family) {
  if (family.empty()) family = DEFAULT_FAMILY;
  std::string families(family);
  for (const std::string& fallback : FallbacksOf(family)) families += "," + fallback;
  return families;
}

std::string_view Fonts::HanFamily() {
  const std::string& language = TheState().Language;
  if (language.starts_with("ja")) return "";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  const bool traditional = language.starts_with("zh-Hant") || language == "zh-TW" || language == "zh-HK";
  return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

PangoContext* Fonts::Context(bool rightToLeft) {
  PangoContext*& context = TheState().Contexts[rightToLeft];
  if (!context) context = NewContext(rightToLeft);
  pango_context_set_language(context, pango_language_from_string(TheState().Language.c_str()));
  return context;
}

}  // namespace engine

/// Read by the leak checker, in the builds that have one. Fontconfig links its patterns by offsets, which the checker
/// cannot follow, so it would take all that are in use for lost.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
