/*
 * Logs one-off milestone events through AnalyticsManager when a growing counter reaches a
 * threshold. Coins and shown ads arrive through the handlers that AddAnalyseEvent registers, while
 * login days, fails and play time are logged when other code calls in. No milestone is remembered:
 * each check compares the counter before and after its growth.
 */
#include "backend/analytics/UAEventReporter.h"

#include <initializer_list>

#include <fmt/format.h>

#include "ads/AdManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"

namespace {

/// Logs the thresholds that a counter passed or reached when it grew by `added` to `total`.
void LogCrossed(const char* nameFormat, std::initializer_list<int> thresholds, int added, int total) {
  for (const int threshold : thresholds) {
    // Adding 30 to reach 50 starts from 20, so of the coin thresholds 24 and 44 are logged, but
    // not 14 or 83. The subtraction is done in 64 bits so that it cannot overflow.
    if (int64_t{total} - added < threshold && threshold <= total) {
      Managers::Analytics->LogEvent(fmt::format(fmt::runtime(nameFormat), threshold));
    }
  }
}

// With a growth of 1 only a threshold equal to the count matches, so call it once per step: a
// repeated count logs again, and a skipped one is missed.
void LogReached(const char* nameFormat, std::initializer_list<int> thresholds, int count) {
  LogCrossed(nameFormat, thresholds, 1, count);
}

}  // namespace

UAEventReporter& UAEventReporter::Instance() {
  static UAEventReporter instance;
  return instance;
}

void UAEventReporter::AddAnalyseEvent() {
  // The handlers capture this, which stays valid because the reporter is a function-local static.
  Managers::Inventory->OnInventoryGain.Add(
      [this](const std::string& key, int amount, int total) { OnInventoryGain(key, amount, total); });
  Managers::Ads->OnUpdateShowRvCount.Add([this](int count) { OnRvShow(count); });
  Managers::Ads->OnUpdateShowInterCount.Add([this](int count) { OnInterShow(count); });
}

void UAEventReporter::LogActiveDay() { LogReached("active_for_{0}d", {2, 3, 4, 6}, Managers::UserData->LoginDays()); }

void UAEventReporter::LogFailEvent() {
  const int fails = Managers::UserData->TotalFailed();
  // The singular name does not fit the pattern of the others, so it has its own call.
  LogReached("fail_1_time", {1}, fails);
  LogReached("fail_{0}_times", {3, 12}, fails);
}

void UAEventReporter::LogTotalPlayTime(int addDuration, int totalTime) {
  LogCrossed("play_{0}s_in_stage", {949, 1590, 3121, 6694, 16098}, addDuration, totalTime);
}

void UAEventReporter::OnInventoryGain(const std::string& key, int amount, int total) {
  if (key == InventoryKeys::COIN) LogCrossed("get_{0}_coins", {14, 24, 44, 83, 184}, amount, total);
}

void UAEventReporter::OnRvShow(int count) { LogReached("view_{0}_rvs", {2, 5, 16}, count); }

void UAEventReporter::OnInterShow(int count) { LogReached("view_{0}_inters", {3, 7, 12, 24, 53}, count); }
