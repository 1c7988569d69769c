#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/data/InventoryKeys.h"
#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The one door to the player's coins, stars, lives, tools and boosters. A `way` names the source or sink of a change.
class InventoryManager : public engine::Component, public IGameManager {
 public:
  /// The item and the signed change.
  engine::Event<std::string, int> OnInventoryChanged;
  /// The item, the amount gained, and the item's lifetime gain with it.
  engine::Event<std::string, int, int> OnInventoryGain;

  void Startup() override;

  int GetAmount(const std::string& key, int def = 0) const;
  int Coin() const { return GetAmount(InventoryKeys::COIN); }
  /// False, and nothing changes, for a negative amount or an empty key.
  bool Add(const std::string& key, int amount, const std::string& way = "");
  /// False, and nothing changes, for a negative amount, an empty key or too small a stock.
  bool Use(const std::string& key, int amount, const std::string& way = "");
  /// Seeds the items that have no amount yet.
  void SetInitValues(const std::map<std::string, int>& values);

  /// Keeps the changes of these items out of the analytics.
  void DisableAutoTrack(const std::vector<std::string>& keys);
  void EnableAutoTrack(const std::vector<std::string>& keys);

  /// Extends a timed item, whose stored value is the unix time at which it ends.
  void AddTime(const std::string& key, int seconds, const std::string& way = "");
  int GetLeftTimeInSeconds(const std::string& key) const;
  bool IsExpired(const std::string& key) const { return GetLeftTimeInSeconds(key) == 0; }

  /// How much of the item was ever used on this device.
  int GetCumulativeValue(const std::string& key) const;
  int GetTotalValueGain(const std::string& key) const;

 private:
  engine::Task<> StartWithSyncData();
  /// Stores the new amount and tells the analytics of the change.
  void Store(const std::string& key, int newAmount, const std::string& eventName, int change, const std::string& way);

  std::set<std::string> _analyticsBlackList;
};
