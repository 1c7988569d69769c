#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/text/TextArgs.h"

/// Localized strings, digests, comma lists and checks on text.
class TextUtils {
 public:
  /// From the table "Language": `GetLocalizedString("Level-Title", {level})`.
  static std::string GetLocalizedString(std::string_view key, std::initializer_list<engine::TextArg> arguments = {});
  static std::string GetLocalizedString(std::string_view table, std::string_view key,
                                        const engine::TextArgs& arguments = {});
  static engine::Task<std::string> GetLocalizedStringAsync(std::string table, std::string key,
                                                           engine::TextArgs arguments);
  static std::string GetEnglishValueOf(std::string_view key);
  /// The Simplified Chinese text.
  static std::string GetChValueOf(std::string_view key);

  /// 32 lower-case hexadecimal digits.
  static std::string Md5(std::string_view str);
  /// Whether the text begins with an e-mail address.
  static bool VerifyEmailThroughRegular(std::string_view email);
  /// Keeps printable ASCII only. Answers whether anything was removed.
  static bool TryRemoveNonAsciiCharacters(std::string_view input, std::string& output);

  /// Pieces that are not 32-bit integers are skipped.
  static std::vector<int> ParseInts(std::string_view s, std::string_view separator = ",");
  /// The whole text as a number, with an optional sign and white space around it.
  static std::optional<int64_t> ParseInteger(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::string FormatInts(const std::vector<int>& ints, std::string_view separator);
  static std::string FormatStrings(const std::vector<std::string>& texts, std::string_view separator);
};
