/*
 * Keeps loads in a multimap, so a key recorded twice holds two loads and each gets its own
 * release.
 */
#include "core/assets/AddressCell.h"

#include <utility>

void AddressCell::AddReferenceHandle(const std::string& path, engine::AnyLoad handle) {
  _referenceHandles.emplace(path, std::move(handle));
}

// Each entry leaves the map before its release, so no released load can be found here.
void AddressCell::RemoveReferenceHandle(const std::string& path) {
  while (auto entry = _referenceHandles.extract(path)) entry.mapped().Release();
}

engine::AnyLoad AddressCell::GetReferenceHandle(const std::string& path) const {
  const auto [first, end] = _referenceHandles.equal_range(path);
  return first == end ? engine::AnyLoad() : first->second;
}

void AddressCell::ReleaseReferenceAllHandles() {
  // The map is emptied before the first release.
  for (const auto& [path, handle] : std::exchange(_referenceHandles, {})) handle.Release();
}

void AddressCell::OnDestroy() {
  ReleaseReferenceAllHandles();
  Handle.Release();
}
