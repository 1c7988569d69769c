#pragma once

#include <map>
#include <string>

#include "engine/assets/Load.h"
#include "engine/scene/Component.h"

/// Holds the loads that belong to its object, and releases them when that object is destroyed.
class AddressCell : public engine::Component {
 public:
  /// The load that made this very object.
  engine::AnyLoad Handle;

  void AddReferenceHandle(const std::string& path, engine::AnyLoad handle);
  /// Releases every load of that key.
  void RemoveReferenceHandle(const std::string& path);
  /// The first load of that key; not valid when there is none.
  engine::AnyLoad GetReferenceHandle(const std::string& path) const;
  void ReleaseReferenceAllHandles();

 private:
  void OnDestroy() override;

  std::multimap<std::string, engine::AnyLoad> _referenceHandles;
};
