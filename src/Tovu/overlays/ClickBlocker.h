#pragma once

#include "engine/scene/Component.h"

/// An invisible rectangle over its whole parent that swallows touches, as while the next dialog loads.
class ClickBlocker : public engine::Component {
 public:
  /// Blocks until the scope is left by any road, its coroutine's cancellation included.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(engine::ObjectRef parent) : _blocker(Show(parent)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (_blocker) _blocker->Dismiss();
    }

   private:
    engine::Handle<ClickBlocker> _blocker;
  };

  static engine::Handle<ClickBlocker> Show(engine::ObjectRef parent);
  void Dismiss() { Object()->Destroy(); }
};
