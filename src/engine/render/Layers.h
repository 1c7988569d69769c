#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One bit for each layer.
using LayerMask = uint32_t;

/// Names for the values of `SceneObject::Layer`, by which cameras and rays choose what they see.
struct Layers {
  static constexpr LayerMask ALL = ~LayerMask{0};

  /// "Default" is 0. Any other name gets the next free number when first asked for.
  static int Named(std::string_view name);
  static constexpr bool Has(LayerMask mask, int layer) { return (mask >> (layer & 31) & 1) != 0; }

  template <class... Names>
  static LayerMask Mask(const Names&... names) {
    return ((LayerMask{1} << Named(names)) | ...);
  }
};

}  // namespace engine
