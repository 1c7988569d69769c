#pragma once

#include "engine/base/Handle.h"

/// Lets only the first choice on a pop-up count. Once it is taken no control on or below the pop-up's object reacts,
/// though all keep their look:
///
///   if (!ChoiceLock::Take(Object())) return;
class ChoiceLock {
 public:
  /// True for the first caller only.
  static bool Take(engine::ObjectRef popup);
  /// Opens the choice again, as after a failed ad. Does nothing for a pop-up that is gone.
  static void Release(engine::ObjectRef popup);
  static bool IsTaken(engine::ObjectRef popup);
};
