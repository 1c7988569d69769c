#pragma once

#include <string>
#include <string_view>

enum class Language {
  Arabic = 0,
  ChineseSimplified = 1,
  ChineseTraditional = 2,
  Czech = 3,
  Danish = 4,
  Dutch = 5,
  English = 6,
  Filipino = 7,
  Finnish = 8,
  French = 9,
  German = 10,
  Greek = 11,
  Hebrew = 12,
  Hindi = 13,
  Hungarian = 14,
  Indonesian = 15,
  Italian = 16,
  Japanese = 17,
  Korean = 18,
  Latvian = 19,
  Malay = 20,
  Norwegian = 21,
  Persian = 22,
  Polish = 23,
  Portuguese = 24,
  Rumantsch = 25,
  Russian = 26,
  Spanish = 27,
  Swedish = 28,
  Thai = 29,
  Turkish = 30,
  Urdu = 31,
  Vietnamese = 32,
  Unknown = 33,
};

/// Converts between `Language`, culture codes and native names. A locale is named by its culture code.
class LanguageExtension {
 public:
  static std::string GetLanguageCultureCode(Language language);
  static std::string GetLanguageIdentifier(Language language) { return GetLanguageCultureCode(language); }
  /// The language's name in that language.
  static std::string GetName(Language language);
  /// The language with exactly this code; `English` when there is none.
  static Language ToLanguage(std::string_view locale);
  /// The supported culture code nearest to a system locale such as "pt_BR.UTF-8" or "zh-TW".
  static std::string FromSystemLocale(std::string_view systemLocale);
};
