/*
 * Turns a number of seconds into a short text, through localised patterns or through fixed ones.
 * One shared instance keeps the localised patterns by key: `InitializationAsync` loads them, then
 * each change of language loads them again. The static methods go through that instance.
 */
#include "core/localization/TimeFormatter.h"

#include "core/localization/LocalizationManager.h"
#include "core/utils/TimeLeft.h"
#include "core/utils/TimeUtils.h"
#include "engine/text/Strings.h"

using namespace engine;

TimeFormatter& TimeFormatter::Instance() {
  static TimeFormatter instance;
  return instance;
}

Task<> TimeFormatter::InitializationAsync() {
  if (_isInitialized) co_return;
  Strings::OnLanguageChanged.Add(this, [this] { OnSelectedLocaleChanged(Strings::Language()); });
  co_await ChangeFormatString(Strings::Language());
  // Set last, because `FormatTimeLeft` reads the map with `at`, which throws for a missing key.
  // The flag keeps it away from a map that is not filled yet.
  _isInitialized = true;
}

Task<> TimeFormatter::ChangeFormatString(std::string locale) {
  // An empty locale leaves the earlier entries in place.
  if (locale.empty()) co_return;
  for (const char* key : TimeLeft::KEYS) {
    _entries[key] = Strings::GetIn(locale, LocalizationManager::BRISKO_COMMON_STRING_TABLE, key);
  }
}

std::string TimeFormatter::FormatTimeLeft(int64_t seconds) {
  if (!Instance()._isInitialized) return {};
  const TimeLeft left = TimeLeft::Of(seconds, TimeLeft::Boundary::LargerUnit);
  return Strings::Format(Instance()._entries.at(left.Key), left.Arguments);
}

std::string TimeFormatter::FormatTimeLeftWithoutI18n(int64_t seconds) {
  if (!Instance()._isInitialized) return {};
  if (seconds < TimeUtils::SECONDS_PER_HOUR) return TimeUtils::FormatSecondToMS(static_cast<float>(seconds));

  // `LargerUnit` keeps the units in step with the tests around it: 3600 seconds goes to the hour
  // pattern, so it must come as 1 hour and not as 60 minutes.
  const TextArgs units = TimeLeft::Of(seconds, TimeLeft::Boundary::LargerUnit).Arguments;
  const bool isWhole = units.size() == 1;
  if (seconds < TimeUtils::SECONDS_PER_DAY) return Strings::Format(isWhole ? "{0}h" : "{0}h {1}m", units);
  return Strings::Format(isWhole ? "{0}d" : "{0}d {1}h", units);
}
