#pragma once

#include "settings/rate/StarPicker.h"

/// The stars of the game's rating panels.
class RateStarBox : public StarPicker {
 public:
  /// From 1 to 5, without a sound.
  void SetStarCount(int count) { OnStarChanged(count - 1, false); }

 private:
  engine::ObjectRef Light() const override { return Find("Light"); }
};
