/*
 * Keeps instances of one template in slots, each marked free or taken. Get hands out a free
 * instance or has Grow load another, and Release marks the slot free again. Loads finish later,
 * when the pool may be gone, so Grow's callback holds a handle to notice that.
 */
#include "core/effects/GameObjPool.h"

#include <algorithm>

#include "core/assets/AddressableUtils.h"

using namespace engine;

namespace {

bool IsGone(ObjectRef object) { return !object || object->IsDestroying(); }

}  // namespace

GameObjPool::GameObjPool(std::string path, ObjectRef parent, int defaultCount)
    : _path(std::move(path)), _parent(parent) {
  InitPool(defaultCount);
}

void GameObjPool::InitPool(int count) {
  // A pool asked for no instances is ready now, since no arrival would ever set the flag.
  IsInit = count == 0;
  for (int i = 0; i < count; ++i) {
    Grow(true, [this, count](ObjectRef) { IsInit = IsInit || GetObjCount() >= count; });
  }
}

void GameObjPool::Get(Callback completedCallback) {
  // Drops free slots whose object is destroyed or about to be, so that the search below can't hand
  // one out. Taken slots stay.
  std::erase_if(_objPool, [](const Slot& slot) { return slot.CanUse && IsGone(slot.Instance); });
  const auto free = std::ranges::find(_objPool, true, &Slot::CanUse);
  // Added as taken, so no other Get can claim the instance meant for this callback.
  if (free == _objPool.end()) return Grow(false, std::move(completedCallback));
  free->CanUse = false;
  completedCallback(free->Instance);
}

void GameObjPool::Release(ObjectRef obj, bool active) {
  if (!obj) return ForgetLastDestroyed();
  obj->SetActive(active);
  obj->SetParent(_parent, /*keepWorld=*/true);
  const auto slot = std::ranges::find(_objPool, obj, &Slot::Instance);
  // An object from elsewhere is still moved under the parent, but gets no slot.
  if (slot != _objPool.end()) slot->CanUse = true;
}

void GameObjPool::Grow(bool canUse, Callback added) {
  // Owned by nobody, so that an instance that outlives its pool is still put out of sight.
  const auto arrived = [pool = Handle<GameObjPool>(this), canUse, added = std::move(added)](ObjectRef instance) {
    if (!instance) return;
    instance->SetActive(false);
    if (!pool) return instance->Destroy();
    pool->_objPool.push_back({instance, canUse});
    added(instance);
  };
  AddressableUtils::AsyncLoadAsSceneObject(_path, _parent).OnCompleted(Lifetime::Forever(), arrived);
}

void GameObjPool::ForgetLastDestroyed() {
  const auto last = std::find_if(_objPool.rbegin(), _objPool.rend(), [](const Slot& slot) { return !slot.Instance; });
  // A reverse iterator's base() lies one past its element, hence the step: for the slot at index
  // 2, last.base() is index 3 and next(last).base() is index 2.
  if (last != _objPool.rend()) _objPool.erase(std::next(last).base());
}
