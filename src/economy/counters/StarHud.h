#pragma once

#include "economy/counters/InventoryHud.h"

/// The star counter. Its template is "Economy/StarHud".
class StarHud : public InventoryHud {
 public:
  /// The one created last.
  static inline engine::Handle<StarHud> Current;

 private:
  void SetUpHook() override;
};
