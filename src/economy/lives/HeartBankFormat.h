#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/lives/FreeHeart.h"

/// The stored forms of the heart bank. Reading gives none for a text that is not of the form.
class HeartBankFormat {
 public:
  /// `[{"Type":4,"SourceName":"Ada"}]`
  static std::string Write(const std::vector<FreeHeart>& bank);
  static std::optional<std::vector<FreeHeart>> Read(std::string_view text);
  /// `[0,3]`: the kinds alone.
  static std::optional<std::vector<FreeHeart>> ReadOld(std::string_view text);
};
