#pragma once

#include "engine/scene/Component.h"

/// The one shared full-screen overlay that shows while a request runs. It counts as a `Panel` and has no time-out.
class BriskoLoading : public engine::Component {
 public:
  static constexpr const char* PATH = "Common/Prefab/Loading/NetworkLoading.prefab";

  /// Shows the overlay until the scope is left by any road, its coroutine's cancellation included.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(engine::ObjectRef parent) : _shown(Show(parent)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (_shown == _instance) Dismiss();
    }

   private:
    engine::Handle<BriskoLoading> _shown;
  };

  /// At once. When the overlay is up already it moves under `parent`.
  static engine::Handle<BriskoLoading> Show(engine::ObjectRef parent);
  /// Removes the overlay for everyone who showed it.
  static void Dismiss();

 private:
  static inline engine::Handle<BriskoLoading> _instance;
};
