/*
 * Looks up localized strings, computes digests, and converts between text and numbers. The lookups
 * go to the engine's string tables; the English and Chinese ones pass through ValueIn, which names
 * the language explicitly. ParseInts, ParseInteger and ParseDouble share ParseNumber, which
 * accepts a piece of text as a whole or not at all.
 */
#include "core/utils/TextUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/localization/Language.h"
#include "core/utils/EmailScanner.h"
#include "engine/text/Strings.h"
#include "platform/Hashes.h"

using engine::Strings;

namespace {

// from_chars takes no leading white space or plus sign and stops at the first character that does
// not fit. So the text is trimmed first, and the stop must be the end: " +7 " gives 7, while "7a",
// blank text and an int out of range give none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  // For blank text the search answers npos, which min turns into the size, so everything is
  // removed.
  text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
  // On empty text npos + 1 wraps to 0, which leaves it empty.
  text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
  // "+-5" keeps its plus and is refused; without the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars reads "inf" and "nan" as doubles, so they are refused here.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string ValueIn(Language language, std::string_view key) {
  return Strings::GetIn(LanguageExtension::GetLanguageCultureCode(language), Strings::DEFAULT_TABLE, key);
}

}  // namespace

std::string TextUtils::GetLocalizedString(std::string_view key, std::initializer_list<engine::TextArg> arguments) {
  return Strings::Get(Strings::DEFAULT_TABLE, key, arguments);
}

std::string TextUtils::GetLocalizedString(std::string_view table, std::string_view key,
                                          const engine::TextArgs& arguments) {
  return Strings::Get(table, key, arguments);
}

engine::Task<std::string> TextUtils::GetLocalizedStringAsync(std::string table, std::string key,
                                                             engine::TextArgs arguments) {
  co_return Strings::Get(table, key, arguments);
}

std::string TextUtils::GetEnglishValueOf(std::string_view key) { return ValueIn(Language::English, key); }

std::string TextUtils::GetChValueOf(std::string_view key) { return ValueIn(Language::ChineseSimplified, key); }

std::string TextUtils::Md5(std::string_view str) { return platform::ToHex(platform::Md5(str)); }

bool TextUtils::VerifyEmailThroughRegular(std::string_view email) { return EmailScanner(email).StartsWithAddress(); }

bool TextUtils::TryRemoveNonAsciiCharacters(std::string_view input, std::string& output) {
  // The result is built in a copy and assigned last, so `input` may be a view of `output`.
  std::string kept(input);
  // As unsigned values, the bytes of a multi-byte UTF-8 character all lie above '~', so it goes
  // whole. Tabs and line breaks go too.
  const size_t removed = std::erase_if(kept, [](unsigned char c) { return c < ' ' || c > '~'; });
  output = std::move(kept);
  return removed > 0;
}

std::vector<int> TextUtils::ParseInts(std::string_view s, std::string_view separator) {
  std::vector<int> numbers;
  while (!s.empty()) {
    // An empty separator would be found at 0 and never shorten the text, so the whole text is
    // taken as one piece.
    const size_t end = separator.empty() ? std::string_view::npos : s.find(separator);
    // "1, x,3" gives 1 and 3, so positions in the result need not match those in the text.
    if (const std::optional<int> number = ParseNumber<int>(s.substr(0, end))) numbers.push_back(*number);
    if (end == std::string_view::npos) break;
    s.remove_prefix(end + separator.size());
  }
  return numbers;
}

std::optional<int64_t> TextUtils::ParseInteger(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<double> TextUtils::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string TextUtils::FormatInts(const std::vector<int>& ints, std::string_view separator) {
  return fmt::format("{}", fmt::join(ints, separator));
}

std::string TextUtils::FormatStrings(const std::vector<std::string>& texts, std::string_view separator) {
  return fmt::format("{}", fmt::join(texts, separator));
}
