#include "core/assets/AddressableUtils.h"

#include "core/assets/AddressCell.h"

using namespace engine;

Load<ObjectRef> AddressableUtils::AsyncLoadAsSceneObject(std::string key, ObjectRef parent) {
  Load<ObjectRef> load = Assets::Instantiate(std::move(key), parent);
  // A failed load holds nothing. It is not released, so that those who wait for it learn of the failure.
  load.OnCompleted(Lifetime::Forever(), [load](ObjectRef instance) {
    if (instance) instance->GetOrAdd<AddressCell>()->Handle = load;
  });
  return load;
}

Load<ObjectRef> AddressableUtils::AsyncLoadDontReleaseSceneObject(std::string key, ObjectRef parent) {
  return Assets::Instantiate(std::move(key), parent);
}

void AddressableUtils::Record(ObjectRef owner, const std::string& key, const AnyLoad& load) {
  owner->GetOrAdd<AddressCell>()->AddReferenceHandle(key, load);
}
