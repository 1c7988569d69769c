/*
 * Maps languages to culture codes and native names through one table, ROWS, in which a row's
 * position is the enum's value, so both must change together. RowOf goes from language to row,
 * ToLanguage from code to language. FromSystemLocale cuts a locale down to its language part,
 * settles the Chinese script and the aliases, and returns a code of ours.
 */
#include "core/localization/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

struct LanguageRow {
  std::string_view Code;
  std::string_view Name;
};

/// Indexed by `Language`.
constexpr std::array<LanguageRow, static_cast<size_t>(Language::Unknown)> ROWS = {{
    {"ar", "العربية"},       {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}, {"cs", "Čeština"},
    {"da", "Dansk"},         {"nl", "Nederlands"},    {"en", "English"},       {"fil", "Filipino"},
    {"fi", "Suomi"},         {"fr", "Français"},      {"de", "Deutsch"},       {"el", "Ελληνικά"},
    {"he", "עברית"},         {"hi", "हिन्दी"},         {"hu", "Magyar"},        {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},      {"ja", "日本語"},        {"ko", "한국어"},        {"", ""},
    {"ms", "Bahasa Melayu"}, {"no", "Norsk"},         {"fa", "فارسی"},         {"pl", "Polski"},
    {"pt", "Português"},     {"rm", "Rumantsch"},     {"ru", "Русский"},       {"es", "Español"},
    {"sv", "Svenska"},       {"th", "ไทย"},           {"tr", "Türkçe"},        {"ur", "اردو"},
    {"vi", "Tiếng Việt"},
}};
constexpr LanguageRow UNKNOWN_ROW = {"", "Unknow"};

/// Codes that systems use for a language which we know by another.
constexpr std::pair<std::string_view, std::string_view> ALIASES[] = {
    {"nb", "no"}, {"nn", "no"}, {"tl", "fil"}, {"iw", "he"}, {"in", "id"}};

// Unknown is 33, the size of ROWS, so it gets UNKNOWN_ROW like any value out of range. A negative
// one turns into a huge index and ends there too.
const LanguageRow& RowOf(Language language) {
  const auto index = static_cast<size_t>(language);
  return index < ROWS.size() ? ROWS[index] : UNKNOWN_ROW;
}

// Expects lower case and the text after "zh" and its separator. Comparing prefixes lets "tw.utf-8"
// match as well.
bool IsTraditionalChinese(std::string_view variant) {
  return std::ranges::any_of(std::array{"hant", "tw", "hk", "mo"},
                             [&](const char* mark) { return variant.starts_with(mark); });
}

}  // namespace

std::string LanguageExtension::GetLanguageCultureCode(Language language) { return std::string(RowOf(language).Code); }

std::string LanguageExtension::GetName(Language language) { return std::string(RowOf(language).Name); }

Language LanguageExtension::ToLanguage(std::string_view locale) {
  // The match is exact, case included: "zh-hant" isn't found and gives English.
  const auto* row = std::ranges::find(ROWS, locale, &LanguageRow::Code);
  return row == ROWS.end() ? Language::English : static_cast<Language>(row - ROWS.begin());
}

std::string LanguageExtension::FromSystemLocale(std::string_view systemLocale) {
  std::string locale(systemLocale);
  // Takes unsigned char because std::tolower is undefined for negative values other than EOF.
  std::ranges::transform(locale, locale.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t end = locale.find_first_of("_-.@");
  // "pt_br.utf-8" leaves "pt". Without a separator `end` is npos and the whole string is kept.
  std::string code = locale.substr(0, end);
  if (code == "zh") {
    // "zh-TW" leaves "tw" and gives "zh-Hant"; "zh_CN" and a bare "zh" give "zh-Hans". Returned
    // directly, since "zh" itself is no code in ROWS.
    return end != std::string::npos && IsTraditionalChinese(locale.substr(end + 1)) ? "zh-Hant" : "zh-Hans";
  }
  // No alias leads to another alias, so going on after a match changes nothing.
  for (const auto& [alias, ours] : ALIASES) {
    if (code == alias) code = ours;
  }
  // The way through Language turns an unsupported code into "en". A locale such as ".UTF-8" leaves
  // no code and gets English without a lookup.
  return GetLanguageCultureCode(code.empty() ? Language::English : ToLanguage(code));
}
