/*
 * Merges the server's dictionary into the local one and collects what has to be uploaded. If the
 * primary values differ, the side with the higher one wins whole; otherwise the dictionaries are
 * joined key by key, with a rule for each pair of types. Nested dictionaries go through MergeData
 * again, so the primary key is compared inside them too. The local data is changed in place, while
 * the server's copy is only read.
 */
#include "backend/data/DefaultSyncDataResolver.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/data/ObjectNumberExtension.h"
#include "core/utils/DictionaryExtension.h"

namespace {

using Value = DefaultSyncDataResolver::Value;

/// Unlike plain equality, this tells 1 from 1.0.
bool HasMember(const Value& list, const Value& member) {
  return std::any_of(list.begin(), list.end(), [&](const Value& other) {
    // JSON equality already treats signed and unsigned integers alike, so only the float check is
    // added: 1 and 1.0 count as two members.
    return other == member && other.is_number_float() == member.is_number_float();
  });
}

}  // namespace

Value DefaultSyncDataResolver::MergeData(const std::string& clientVersion, const Value& serverData, Value& localData) {
  if (!_primaryKey.empty()) {
    const int serverLevel = DictionaryExtension::GetInt(serverData, _primaryKey);
    const int localLevel = DictionaryExtension::GetInt(localData, _primaryKey);
    if (serverLevel != localLevel) return HandleLevelConflict(serverLevel, localLevel, serverData, localData);
  }

  Value updates = Value::object();
  for (const auto& [key, localValue] : localData.items()) {
    if (const auto serverValue = serverData.find(key); serverValue != serverData.end()) {
      ProcessKeyValuePair(clientVersion, key, localValue, *serverValue, updates);
    } else {
      updates[key] = localValue;
    }
  }
  // Done after the loop, so keys that came from the server are not taken for local ones and sent
  // back. Existing keys are not overwritten by emplace.
  for (const auto& [key, serverValue] : serverData.items()) localData.emplace(key, serverValue);
  return updates;
}

Value DefaultSyncDataResolver::HandleLevelConflict(int serverLevel, int localLevel, const Value& serverData,
                                                   Value& localData) {
  // Local 12 against server 10 uploads the whole local dictionary; local 10 against server 12
  // replaces it and uploads nothing.
  if (localLevel > serverLevel) return localData;
  localData = serverData;
  return nullptr;
}

void DefaultSyncDataResolver::ProcessKeyValuePair(const std::string& clientVersion, const std::string& key,
                                                  Value& localValue, const Value& serverValue, Value& localUpdates) {
  // Null is settled before the types are compared, so a null on either side yields to the other's
  // value instead of reaching the throw below.
  if (localValue.is_null()) {
    localValue = serverValue;
  } else if (serverValue.is_null() || (localValue.is_string() && serverValue.is_string())) {
    // Two strings have no order to judge by, so the device's text wins and is uploaded even if
    // both are equal.
    localUpdates[key] = localValue;
  } else if (ObjectNumberExtension::IsIntegerType(localValue) && ObjectNumberExtension::IsIntegerType(serverValue)) {
    CompareAndUpdateNumericValues(key, localValue, serverValue, localUpdates);
  } else if (localValue.is_array() && serverValue.is_array()) {
    MergeListValues(key, localValue, serverValue, localUpdates);
  } else if (localValue.is_object() && serverValue.is_object()) {
    Value nestedUpdates = MergeData(clientVersion, serverValue, localValue);
    // Null from a nested level conflict counts as empty too, so no entry is made for it.
    if (!nestedUpdates.empty()) localUpdates[key] = std::move(nestedUpdates);
  } else {
    // Types that cannot be joined, such as a list against a dictionary, end the merge with an
    // exception to the caller.
    throw std::runtime_error(fmt::format("Unhandled conflict for key [{0}]: {1} vs {2}", key, localValue.type_name(),
                                         serverValue.type_name()));
  }
}

void DefaultSyncDataResolver::CompareAndUpdateNumericValues(const std::string& key, Value& localValue,
                                                            const Value& serverValue, Value& localUpdates) {
  const auto local = ObjectNumberExtension::AsLongNumber(localValue);
  const auto server = ObjectNumberExtension::AsLongNumber(serverValue);
  if (!local || !server) return;
  // Local 7 against server 5 uploads 7; local 7 against server 9 becomes 9 with no upload; equal
  // numbers change nothing.
  if (*local > *server) localUpdates[key] = *local;
  if (*server > *local) localValue = *server;
}

void DefaultSyncDataResolver::MergeListValues(const std::string& key, Value& localList, const Value& serverList,
                                              Value& localUpdates) {
  const bool hasLocalOnly = std::any_of(localList.begin(), localList.end(),
                                        [&](const Value& member) { return !HasMember(serverList, member); });
  for (const Value& member : serverList) {
    if (!HasMember(localList, member)) localList.push_back(member);
  }
  // The upload is the whole union, not the difference: local [1,2] and server [2,3] give [1,2,3]
  // on both sides. Local [2] would become [2,3] with nothing to upload.
  if (hasLocalOnly) localUpdates[key] = localList;
}
