#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tovu {

/// Base of the kit's pop-ups: counts them while they are active. It cannot close by itself; a `Dialog` can.
class Tovu_Panel : public engine::Component {
 public:
  /// The active kit pop-ups. A level stands still while there is one.
  static inline int ShowingCount = 0;

  /// Plays the exit animation of the kit panel on `obj`, if there is one.
  static void DestroyPanel(engine::ObjectRef obj);

  /// Also runs when a scene change takes the panel.
  std::function<void()> OnDestoryed;

  virtual void PlayEnterAnimation() {}
  /// A subclass removes the object at the end of this.
  virtual void PlayExitAnimation() {}

 protected:
  virtual void StartHook() { PlayEnterAnimation(); }

 private:
  void OnEnable() final { ++ShowingCount; }
  void OnDisable() final { --ShowingCount; }
  void OnStart() final { StartHook(); }
  void OnDestroy() final;
};

}  // namespace Tovu
