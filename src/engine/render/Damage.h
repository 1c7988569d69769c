#pragma once

#include <array>
#include <span>

#include "engine/render/Primitive.h"

namespace engine {

/// The parts of the screen that must be drawn again, as a few boxes.
class Damage {
 public:
  /// Each box costs its own draw calls.
  static constexpr size_t MAX_BOXES = 3;

  /// A pixel depends only on the sequence of primitives that cover it. So whatever the two frames have in common, in
  /// the same order, can stay, and the bounds of all else are damaged.
  static Damage Between(std::span<const Primitive> before, std::span<const Primitive> after);

  void Add(PixelBox box);
  std::span<const PixelBox> Boxes() const { return {_boxes.data(), _count}; }

 private:
  void AddAll(std::span<const Primitive> primitives);

  std::array<PixelBox, MAX_BOXES + 1> _boxes;
  size_t _count = 0;
};

}  // namespace engine
