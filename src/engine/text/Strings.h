#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/text/TextArgs.h"

namespace engine {

/// The string tables and the selected language. A text that a language lacks is taken from English.
class Strings {
 public:
  static constexpr const char* DEFAULT_TABLE = "Language";
  static constexpr const char* FALLBACK_LANGUAGE = "en";

  /// Raised after the selected language has changed.
  static inline Event<> OnLanguageChanged;

  /// A culture code, such as "en" or "zh-Hans".
  static const std::string& Language();
  static void SetLanguage(std::string code);

  static bool Has(std::string_view table, std::string_view key);
  /// The text with its placeholders filled. A missing one is reported to `Problems` and reads as its key.
  static std::string Get(std::string_view table, std::string_view key, const TextArgs& arguments = {});
  /// The same in a given language.
  static std::string GetIn(const std::string& code, std::string_view table, std::string_view key,
                           const TextArgs& arguments = {});

  /// Fills "{0}", "{1}"...; "{0:00}" and "{0:d2}" pad with zeros, and "{{" is a brace. A placeholder without an
  /// argument stays as it is.
  static std::string Format(std::string_view pattern, const TextArgs& arguments);

  /// Adds or replaces one text, for tests.
  static void Define(const std::string& code, std::string table, std::string key, std::string text);
};

}  // namespace engine
