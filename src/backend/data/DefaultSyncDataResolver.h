#pragma once

#include <string>
#include <utility>

#include "backend/data/BaseSyncDataManager.h"

/// The side with the higher level wins every key. At equal levels each side gets what only the other has, the larger
/// integer wins, the local text wins, lists are united and nested dictionaries are merged the same way.
class DefaultSyncDataResolver : public BaseSyncDataManager::IConflictResolver {
 public:
  using Value = BaseSyncDataManager::Value;

  /// With an empty `primaryKey` levels play no part.
  explicit DefaultSyncDataResolver(std::string primaryKey) : _primaryKey(std::move(primaryKey)) {}

  /// Throws std::runtime_error for a key whose two values are of kinds that no rule covers.
  Value MergeData(const std::string& clientVersion, const Value& serverData, Value& localData) override;

 private:
  static Value HandleLevelConflict(int serverLevel, int localLevel, const Value& serverData, Value& localData);
  void ProcessKeyValuePair(const std::string& clientVersion, const std::string& key, Value& localValue,
                           const Value& serverValue, Value& localUpdates);
  static void CompareAndUpdateNumericValues(const std::string& key, Value& localValue, const Value& serverValue,
                                            Value& localUpdates);
  static void MergeListValues(const std::string& key, Value& localList, const Value& serverList, Value& localUpdates);

  std::string _primaryKey;
};
