#pragma once

#include "settings/rate/StarPicker.h"

namespace Brisko::Dialog {

/// The stars of the framework's rating panels. Each end of the row has a light; only that of five stars shows.
class StarBox : public StarPicker {
 public:
  /// Takes a star's index, from 0, and clicks as a tap would.
  void SetStarCount(int count) { OnStarChanged(count); }

 private:
  void OnCreate() override;
  engine::ObjectRef Light() const override { return _light; }

  engine::ObjectRef _light;
};

}  // namespace Brisko::Dialog
