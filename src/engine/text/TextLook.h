#pragma once

#include <array>
#include <functional>

#include "engine/base/Math.h"

namespace engine {

/// The corners of a glyph: bottom left, bottom right, top right, top left.
using GlyphQuad = std::array<Vec2, 4>;

/// How the glyphs of a text are painted. None of it moves a line break.
struct TextLook {
  /// How far the outline reaches beyond the glyphs, in the object's units at full font size.
  float OutlineWidth = 0;
  Color OutlineColor{0, 0, 0, 1};
  /// Zero for no shadow.
  Vec2 ShadowOffset{0};
  Color ShadowColor{0, 0, 0, 0.35f};
  /// Bends the text round a circle of this radius: an arch if positive, a bowl if negative.
  float CurveRadius = 0;
  /// May move the quad of each visible glyph, counted from 0, before it is drawn. Outline and shadow follow it.
  std::function<void(size_t index, GlyphQuad& quad)> Deform;
};

}  // namespace engine
