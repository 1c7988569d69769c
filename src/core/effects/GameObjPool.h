#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"

/// Instances of one template, for short-lived effects. It grows on demand; the instances go with their parent.
class GameObjPool : public engine::Tracked {
 public:
  using Callback = std::function<void(engine::ObjectRef)>;

  /// True once the first `defaultCount` instances have arrived.
  bool IsInit = false;

  GameObjPool(std::string path, engine::ObjectRef parent, int defaultCount);

  /// Hands out a free instance at once, or a new, inactive one in a later frame unless the pool is gone by then.
  void Get(Callback completedCallback);
  /// Gives an instance back. An absent one makes the pool forget one destroyed instance.
  void Release(engine::ObjectRef obj, bool active = false);
  /// Free or not.
  int GetObjCount() const { return static_cast<int>(_objPool.size()); }

 private:
  struct Slot {
    engine::ObjectRef Instance;
    bool CanUse;
  };

  void InitPool(int count);
  void Grow(bool canUse, Callback added);
  void ForgetLastDestroyed();

  std::string _path;
  engine::ObjectRef _parent;
  std::vector<Slot> _objPool;
};
