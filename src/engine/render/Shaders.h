#pragma once

#include <array>

#include "engine/render/Primitive.h"

namespace engine {

/// The GL program of each kind of shading, compiled when first used. They go when their context does.
class Shaders {
 public:
  /// The attributes that every program takes.
  enum Attribute { POSITION, UV, TINT, COAT_UV };

  /// Makes the program current, for a target of this many pixels.
  void Use(Shading shading, int width, int height);

  /// Throws `std::runtime_error` with the compiler's words if the sources are refused.
  static unsigned Link(const char* vertexSource, const char* fragmentSource);

 private:
  struct Program {
    unsigned Name = 0;
    int PixelSizeLocation = -1;
  };

  std::array<Program, static_cast<size_t>(Shading::Cutout) + 1> _programs;
};

}  // namespace engine
