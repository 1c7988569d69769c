#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

/// One tutorial. `GuideManager` owns it, and whatever it subscribes to or starts ends with it.
class GuideBase : public engine::Tracked {
 public:
  virtual void StartGuide() = 0;

 protected:
  /// Tells the manager that the tutorial is over.
  virtual void OnGuideFinish();

  /// Whether a good has left the place where the hand last found it.
  static bool HasMoved(engine::ObjectRef good, engine::Vec3 from);
};
