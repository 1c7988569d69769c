/*
 * Keeps the player's progress and the rates that tune levels, and writes the texts attached to
 * feedback. The level is read from and written to the synchronised dictionary, while the other
 * values go through the base class's accessors. Startup migrates old data before it reports the
 * manager as started, and signing out deletes the event progress listed here. The rate methods
 * read the stored rate, compute in 64 bits, clamp and write back.
 */
#include "backend/data/UserDataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/sdk/VyAdSdk.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/InventoryManager.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "platform/Preferences.h"

namespace {

/// Far beyond any player. A damaged file or a link can name any level.
constexpr int MAX_PUZZLE_INDEX = 999'998;
/// Below this level index the difficulty does not adapt.
constexpr int FIRST_ADAPTIVE_INDEX = 60;
// Written on each call of AddDiffRate below the first adaptive level, so adaptation sets out from
// 20 for a player who came through those levels.
constexpr int BEGINNER_DIFF_RATE = 20;
constexpr int MAX_DIFF_RATE = 100;
constexpr int MIN_TIME_RATE = 5;
constexpr int MIN_AVERAGE_TIME_RATE = 10;
constexpr int MAX_TIME_RATE = 33;

// How versions before the first stored unlimited lives.
constexpr const char* OLD_HEART_BEGIN_KEY = "HeartUnlimitedBeginTime";
constexpr const char* OLD_HEART_DURATION_KEY = "HeartUnlimitedDuration";

/// The sums are wide, since the stored rates can be anything.
int Clamp(int64_t value, int min, int max) { return static_cast<int>(std::clamp<int64_t>(value, min, max)); }

}  // namespace

void UserDataManager::Startup() {
  MigrateData();
  _status = ManagerStatus::Started;
}

void UserDataManager::MigrateData() {
  // The old pair becomes one end time: a begin of 1000 and a duration of 600 give 1600.
  if (UserDataVersion() <= 0) {
    const int64_t end = int64_t{GetInt(OLD_HEART_BEGIN_KEY)} + GetInt(OLD_HEART_DURATION_KEY);
    SetInt(UserDataKeys::InfiniteHeartEndTime, static_cast<int>(end));
    platform::Prefs().DeleteKey(OLD_HEART_BEGIN_KEY);
    platform::Prefs().DeleteKey(OLD_HEART_DURATION_KEY);
  }
  // Written on every start, so any further migration step has to read the old version before this
  // line.
  SetUserDataVersion(CURRENT_DATA_VERSION);
}

void UserDataManager::ResetAfterSignOut() {
  BaseUserDataManager::ResetAfterSignOut();
  using Keys = UserDataKeys;
  // The data version stays: without it the next start would migrate again, and wipe unlimited lives won since.
  // clang-format off
  for (const char* key : {
           Keys::CumulativeCoinsUsed,
           Keys::GoldenCurGet, Keys::GoldenGameGet, Keys::CurGoldenRewardIndex, Keys::GoldenRewardFirstRound,
           Keys::SpinGameGet, Keys::SpinCurGet, Keys::StarBoxGameGet, Keys::StarBoxCurGet, Keys::GameGetStarCount,
           Keys::StreakProgress, Keys::StreakProgressIndex, Keys::StreakLastOpenTime, Keys::StreakUnlockTime,
           Keys::StreakPanelLastOpenTime, Keys::StreakComingLastOpenTime,
           Keys::RocketUnlimitedDuration, Keys::ClockUnlimitedDuration,
           Keys::RocketUnlimitedBeginTime, Keys::ClockUnlimitedBeginTime,
           Keys::HasReportedTop30AdRevenue, Keys::HasReportedTop10AdRevenue}) {
    // Deleting, rather than writing 0, lets a getter fall back on its own default, such as true
    // for GoldenRewardFirstRound.
    platform::Prefs().DeleteKey(key);
  }
  // clang-format on
  SetInt(Keys::InfiniteHeartEndTime, 0);
  platform::Prefs().Save();
  DailyCheckInManager::Instance().ClearData();
}

int UserDataManager::CurrentPuzzleIndex() const {
  // Clamped on reading, so a stored -3 gives 0 and 5000000 gives 999998.
  return Clamp(Managers::SyncData->GetInt(SyncUserDataKeys::LEVEL), 0, MAX_PUZZLE_INDEX);
}

void UserDataManager::SetCurrentPuzzleIndex(int value) {
  // The count belongs to one level, so it starts again with the new one.
  SetPlayCurrentLevelCount(0);
  Managers::SyncData->SetInt(SyncUserDataKeys::LEVEL, value);
  Managers::Analytics->SetUserProperty(AnalyticsUserProperties::MAX_LEVEL, value);
}

void UserDataManager::AddDiffRate(int changeRate) {
  const bool adapts = CurrentPuzzleIndex() >= FIRST_ADAPTIVE_INDEX;
  // At index 59 any change gives 20. At index 60 a rate of 95 changed by 10 gives 100.
  SetPuzzleDiffRate(adapts ? Clamp(int64_t{PuzzleDiffRate()} + changeRate, 0, MAX_DIFF_RATE) : BEGINNER_DIFF_RATE);
}

void UserDataManager::AddTimeRate(int value) {
  // A rate of 6 changed by -4 gives 5, and 33 changed by 5 stays 33.
  SetPuzzleTimeRate(Clamp(int64_t{PuzzleTimeRate()} + value, MIN_TIME_RATE, MAX_TIME_RATE));
}

void UserDataManager::UpdateTimeRate(int curRate, int interVal) {
  // The old average weighs interVal - 1 parts and the new sample one: with an average of 30, a
  // sample of 20 and an interVal of 5, (20 + 30 * 4) / 5 = 28. The division drops the fraction, so
  // a sample of 32 leaves 30 as it is. interVal must be at least 1.
  const int64_t average = (curRate + int64_t{PuzzleAverageTimeRate()} * (interVal - 1)) / interVal;
  SetPuzzleAverageTimeRate(Clamp(average, MIN_AVERAGE_TIME_RATE, MAX_TIME_RATE));
}

std::string UserDataManager::GetFeedbackExtraInfo() const {
  return fmt::format("Level:{};Coins:{};AdLTV:{:.2f};LoginDays:{};MaxStreakLogin:{};InstallVersion:{};",
                     GetEnterClassicCount(), Managers::Inventory->Coin(), AdLTV(), LoginDays(), MaxStreakLoginDays(),
                     InstallVersion());
}

std::string UserDataManager::GetFeedbackValueProperties() const {
  const int top30Count = VySdk::VyAdSdk::GetFrequencyOfEvent(VySdk::CountedEvent::Top30);
  return fmt::format("lt_ad_value:{:.2f};lt_ad_top30:{};", AdLTV(), top30Count);
}

std::string UserDataManager::GetFeedbackStatusProperties() const {
  // The numbered placeholders let the level fill both max_lv and lt_lv_count.
  return fmt::format("userId:{0};max_lv:{1};lt_lv_count:{1};coins_count:{2};lt_coins_use:{3};",
                     Managers::Account->GetUserId(), GetEnterClassicCount(), Managers::Inventory->Coin(),
                     CumulativeCoinsUsed());
}

std::string UserDataManager::GetFeedbackTimeProperties() const {
  // Unlike the other feedback texts this one has no closing semicolon, so a field added behind it
  // must bring its own.
  return fmt::format("last_open_time:{};continuous_login_days:{};max_continuous_login_days:{};lt_login_days:{}",
                     TimeUtils::FormatUnixTime(LastLaunchTime()), StreakLoginDays(), MaxStreakLoginDays(), LoginDays());
}
