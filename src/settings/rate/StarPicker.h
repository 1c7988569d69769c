#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Toggle;
}

/// Base of the rows of five stars, each a toggle. A light pulses on the fifth until a star is chosen.
class StarPicker : public engine::Component {
 public:
  /// The index of five stars.
  static constexpr int TOP_INDEX = 4;

  /// With the index of the chosen star, from 0.
  engine::Event<int> OnStarBoxChanged;

  /// Lights the stars up to `index` and raises the event.
  void OnStarChanged(int index, bool playAudio = true);

 protected:
  virtual engine::ObjectRef Light() const = 0;
  /// An override calls the base.
  void OnCreate() override;

 private:
  void OnStart() override;
  void PulseLight();
  void PutOutLight();

  /// From one star to five, which is against the order of the children in a right-to-left language.
  std::vector<engine::Handle<engine::Toggle>> _stars;
  engine::Sequence _sequnence;
};
