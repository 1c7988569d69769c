#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Key frames for some objects, and events on the same time line. `Animation` shows its form in a template.
struct Clip {
  enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Width, Height, Fill, Active };

  struct Key {
    float Time;
    float Value;
    Ease Approach;
  };

  struct Track {
    ObjectRef Target;
    Property Animates;
    std::vector<Key> Keys;

    float ValueAt(float time) const;
  };

  struct Cue {
    float Time = 0;
    std::string Name;
    std::string Argument;

    void Bind(Fields& fields);
  };

  /// What a property held before any clip touched it.
  struct RestValue {
    ObjectRef Target;
    Property Of;
    float Value;

    static RestValue Capture(const Track& track);
    void Restore() const;
    /// Sets the property from a track's value.
    void Apply(float keyed) const;
  };

  float Length = 0;
  bool Loop = false;
  std::vector<Track> Tracks;
  std::vector<Cue> Events;

  void Bind(Fields& fields);
};

}  // namespace engine
