/*
 * Changes and reads item amounts that live in the synchronised dictionary. Add and Use check the
 * request, let Store write and report the new amount, then raise a lifetime counter in the
 * device's preferences and fire the events last, so listeners already see the new state. Timed
 * items keep an end time in the same dictionary instead of an amount. Black-listed items are still
 * stored and counted by Add and Use, only not reported.
 */
#include "backend/data/InventoryManager.h"

#include <algorithm>
#include <limits>

#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/BaseSyncDataManager.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "platform/Preferences.h"

namespace {

// Adds in 64 bits and clamps to int, so 2147483647 + 1 stays 2147483647 instead of wrapping to a
// negative amount.
int SaturatingSum(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// For "coin" the counters are "lt_coin_gain" and "lt_coin_used". Changing either pattern would
// start the stored totals again from 0.
std::string GainKey(const std::string& key) { return "lt_" + key + "_gain"; }
std::string UsedKey(const std::string& key) { return "lt_" + key + "_used"; }

/// Returns the new total.
int AddToCounter(const std::string& counterKey, int amount) {
  const int total = SaturatingSum(platform::Prefs().GetInt(counterKey), amount);
  platform::Prefs().SetInt(counterKey, total);
  return total;
}

}  // namespace

void InventoryManager::Startup() { StartWithSyncData(); }

engine::Task<> InventoryManager::StartWithSyncData() {
  // Amounts are read straight from the dictionary, so this manager does not count as started
  // before it.
  co_await engine::Until([] { return Managers::SyncData->IsStarted(); });
  _status = ManagerStatus::Started;
}

int InventoryManager::GetAmount(const std::string& key, int def) const {
  if (key.empty()) return def;
  // Only a damaged file or server holds a debt, and one of lives could never be paid off.
  return std::max(Managers::SyncData->GetInt(key, def), std::min(def, 0));
}

bool InventoryManager::Add(const std::string& key, int amount, const std::string& way) {
  if (amount < 0 || key.empty()) return false;
  // An amount of 0 passes the check and still logs and fires the events.
  Store(key, SaturatingSum(GetAmount(key), amount), key + "_get", amount, way);
  const int lifetimeGain = AddToCounter(GainKey(key), amount);
  OnInventoryChanged(key, amount);
  OnInventoryGain(key, amount, lifetimeGain);
  return true;
}

bool InventoryManager::Use(const std::string& key, int amount, const std::string& way) {
  if (amount < 0 || key.empty() || GetAmount(key) < amount) return false;
  Store(key, GetAmount(key) - amount, key + "_used", amount, way);
  const int lifetimeUse = AddToCounter(UsedKey(key), amount);
  // Store checks the black list for its own reports only, so the lifetime property needs this
  // second check.
  if (!_analyticsBlackList.contains(key)) Managers::Analytics->SetUserProperty(UsedKey(key), lifetimeUse);
  OnInventoryChanged(key, -amount);
  return true;
}

void InventoryManager::Store(const std::string& key, int newAmount, const std::string& eventName, int change,
                             const std::string& way) {
  Managers::SyncData->SetInt(key, newAmount);
  if (_analyticsBlackList.contains(key)) return;
  Managers::Analytics->SetUserProperty(key, newAmount);
  Managers::Analytics->LogEvent(eventName, {{"amount", change}, {"way", way}});
}

void InventoryManager::SetInitValues(const std::map<std::string, int>& values) {
  // Goes past Add, so starting stock counts neither as a gain nor as an event.
  for (const auto& [key, amount] : values) Managers::SyncData->InitValueIfNotExist(key, amount);
}

void InventoryManager::DisableAutoTrack(const std::vector<std::string>& keys) {
  _analyticsBlackList.insert(keys.begin(), keys.end());
}

void InventoryManager::EnableAutoTrack(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) _analyticsBlackList.erase(key);
}

void InventoryManager::AddTime(const std::string& key, int seconds, const std::string& way) {
  // A running item is extended from its end, an expired one from now. At time 1000, adding 300
  // turns an end of 1600 into 1900, and an end of 400 into 1300.
  const int64_t start = std::max<int64_t>(GetAmount(key), TimeUtils::GetUnixTimestamp());
  Managers::SyncData->SetInt(key, SaturatingSum(start, seconds));
  Managers::Analytics->LogEvent(key + "_add_time", {{"time", seconds}, {"way", way}});
  OnInventoryChanged(key, seconds);
}

int InventoryManager::GetLeftTimeInSeconds(const std::string& key) const {
  // An end already past gives a negative difference, which becomes 0, the value IsExpired tests
  // for.
  return std::max(SaturatingSum(GetAmount(key), -TimeUtils::GetUnixTimestamp()), 0);
}

int InventoryManager::GetCumulativeValue(const std::string& key) const {
  return platform::Prefs().GetInt(UsedKey(key));
}

int InventoryManager::GetTotalValueGain(const std::string& key) const { return platform::Prefs().GetInt(GainKey(key)); }
