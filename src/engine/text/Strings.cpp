/*
 * Finds texts by language, table and key, and fills in their placeholders. Get and GetIn go
 * through Find, which loads a language's file on first use and falls back to English, and then
 * through Format. SetLanguage informs Fonts before it raises its event, so listeners that lay out
 * text anew already get the right glyph forms.
 */
#include "engine/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Tables = ByName<ByName<std::string>>;

std::string selected = Strings::FALLBACK_LANGUAGE;

/// Read on first use. A language without a file has no texts of its own.
Tables& TablesOf(const std::string& code) {
  static ByName<Tables> languages;
  // The entry is made before the file is read, so a language without a file is not looked for
  // again. Map entries stay in place when others are added, which keeps the pointers from Find
  // valid.
  const auto [entry, isNew] = languages.try_emplace(code);
  Tables& tables = entry->second;
  if (!isNew) return tables;
  const std::string file = "strings/" + code + ".json";
  if (const std::optional<std::string> text = Assets::ReadBuilt(file)) {
    Guarded(file, [&] { nlohmann::json::parse(*text).get_to(tables); });
  }
  return tables;
}

const std::string* Find(const std::string& code, std::string_view table, std::string_view key) {
  const Tables& tables = TablesOf(code);
  if (const auto texts = tables.find(table); texts != tables.end()) {
    if (const auto text = texts->second.find(key); text != texts->second.end()) return &text->second;
  }
  // The second search is in English itself, so this goes one level deep at most.
  return code == Strings::FALLBACK_LANGUAGE ? nullptr : Find(Strings::FALLBACK_LANGUAGE, table, key);
}

std::optional<size_t> ReadNumber(std::string_view text) {
  size_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a number: "1a", "-1" and an empty text are refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// The least number of digits that a style such as "00" or "d3" asks for.
size_t DigitsOf(std::string_view style) {
  if (style.starts_with('d') || style.starts_with('D')) return ReadNumber(style.substr(1)).value_or(0);
  // "00" gives 2 and "0.5" gives 1, as counting stops at the first other character. A style
  // without leading zeros gives 0, which means no padding.
  return std::min(style.find_first_not_of('0'), style.size());
}

/// The value for what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view placeholder, const TextArgs& arguments) {
  const size_t colon = placeholder.find(':');
  const std::optional<size_t> index = ReadNumber(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;

  std::string value = arguments[*index].Value;
  const size_t sign = value.starts_with('-') ? 1 : 0;
  const size_t digits = colon == std::string_view::npos ? 0 : DigitsOf(placeholder.substr(colon + 1));
  // Zeros go in after the sign, which does not count as a digit: -5 with "00" becomes "-05".
  if (value.size() < sign + digits) value.insert(sign, sign + digits - value.size(), '0');
  return value;
}

}  // namespace

// Seven significant digits hide what a float gains when widened to double, so 0.1f prints as 0.1.
// Larger numbers turn to exponents: 12345678 prints as 1.234568e+07.
std::string TextArg::Print(double number) { return fmt::format("{:.7g}", number); }

const std::string& Strings::Language() { return selected; }

void Strings::SetLanguage(std::string code) {
  if (code == selected) return;
  selected = std::move(code);
  Fonts::SetLanguage(selected);
  OnLanguageChanged();
}

bool Strings::Has(std::string_view table, std::string_view key) { return Find(selected, table, key) != nullptr; }

std::string Strings::Get(std::string_view table, std::string_view key, const TextArgs& arguments) {
  return GetIn(selected, table, key, arguments);
}

std::string Strings::GetIn(const std::string& code, std::string_view table, std::string_view key,
                           const TextArgs& arguments) {
  if (const std::string* text = Find(code, table, key)) return Format(*text, arguments);
  Problems::Report(fmt::format("No string \"{}\" in table \"{}\"", key, table));
  return std::string(key);
}

std::string Strings::Format(std::string_view pattern, const TextArgs& arguments) {
  std::string text;
  while (!pattern.empty()) {
    // An unclosed brace counts as ordinary text.
    const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    const auto value = close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    if (value) {
      // The value goes straight to the result and is not searched for placeholders, so braces
      // inside an argument stay as they are.
      text += *value;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      // A doubled brace is written once: "{{0}}" comes out as "{0}". A placeholder that could not
      // be filled loses just its first brace here, and the next passes copy the rest.
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

void Strings::Define(const std::string& code, std::string table, std::string key, std::string text) {
  // TablesOf reads the language's file first, so a later first use cannot overwrite this text.
  // Texts already on show do not change until they are looked up again.
  TablesOf(code)[std::move(table)][std::move(key)] = std::move(text);
}

}  // namespace engine
