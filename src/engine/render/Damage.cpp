#include "engine/render/Damage.h"

#include <climits>

namespace engine {
namespace {

/// How far to look for the place where the frames agree again. Missing it only makes the damage larger.
constexpr size_t LOOK_AHEAD = 96;

/// The index of the primitive that looks like `wanted`, or `LOOK_AHEAD`.
size_t FindAhead(std::span<const Primitive> primitives, const Primitive& wanted) {
  for (size_t i = 0; i < std::min(primitives.size(), LOOK_AHEAD); ++i) {
    if (primitives[i].LooksLike(wanted)) return i;
  }
  return LOOK_AHEAD;
}

}  // namespace

Damage Damage::Between(std::span<const Primitive> before, std::span<const Primitive> after) {
  while (!before.empty() && !after.empty() && before.back().LooksLike(after.back())) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Damage damage;
  const auto drop = [&damage](std::span<const Primitive>& primitives, size_t count) {
    damage.AddAll(primitives.first(count));
    primitives = primitives.subspan(count);
  };
  while (!before.empty() && !after.empty()) {
    if (before.front().LooksLike(after.front())) {
      before = before.subspan(1);
      after = after.subspan(1);
      continue;
    }
    const size_t removed = FindAhead(before, after.front()), added = FindAhead(after, before.front());
    // If both are found, something has changed places: the one that lies further off is what moved.
    if (removed == LOOK_AHEAD && added == LOOK_AHEAD) {
      drop(before, 1);
      drop(after, 1);
    } else if (removed < added) {
      drop(before, removed);
    } else {
      drop(after, added);
    }
  }
  damage.AddAll(before);
  damage.AddAll(after);
  return damage;
}

void Damage::AddAll(std::span<const Primitive> primitives) {
  for (const Primitive& primitive : primitives) Add(primitive.Bounds);
}

void Damage::Add(PixelBox box) {
  if (box.Empty()) return;
  for (const PixelBox& known : Boxes()) {
    if (known.Contains(box)) return;
  }
  _boxes[_count++] = box;
  // Join the two boxes whose union wastes least, for as long as that is free or there are too many.
  while (_count > 1) {
    size_t keep = 0, drop = 0;
    int leastWaste = INT_MAX;
    for (size_t a = 0; a < _count; ++a) {
      for (size_t b = a + 1; b < _count; ++b) {
        const int waste = _boxes[a].Union(_boxes[b]).Area() - _boxes[a].Area() - _boxes[b].Area();
        if (waste >= leastWaste) continue;
        leastWaste = waste;
        keep = a;
        drop = b;
      }
    }
    if (leastWaste > 0 && _count <= MAX_BOXES) return;
    _boxes[keep] = _boxes[keep].Union(_boxes[drop]);
    _boxes[drop] = _boxes[--_count];
  }
}

}  // namespace engine
