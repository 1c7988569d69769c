#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/tasks/Task.h"

/// Time-left texts from entries that it keeps for the current language. Both are empty until it is initialised.
class TimeFormatter : public engine::Tracked {
 public:
  static TimeFormatter& Instance();

  /// In at most two units. Exactly a minute, hour or day moves to the larger unit ("1h").
  static std::string FormatTimeLeft(int64_t seconds);
  /// "2d 3h", "3h 20m" or "20:05", the same in every language.
  static std::string FormatTimeLeftWithoutI18n(int64_t seconds);

  engine::Task<> InitializationAsync();
  engine::Task<> ChangeFormatString(std::string locale);
  void OnSelectedLocaleChanged(const std::string& locale) { ChangeFormatString(locale); }

 private:
  /// By the keys of `TimeLeft`.
  std::map<std::string, std::string> _entries;
  bool _isInitialized = false;
};
