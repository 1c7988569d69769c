#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextLook.h"

namespace engine {

class DrawList;

/// Adds one laid-out text to a draw list: all shadows, then all outlines, then the glyphs.
class TextPainter {
 public:
  /// `box` is the layout's box in the space of the list's transform. `shrink` is its font size over the full one.
  TextPainter(DrawList& list, const TextLayout& layout, const TextLook& look, const Rect& box, float shrink);

  /// The alpha of `color` fades outline and shadow too.
  void Paint(Color color) const;

  /// Where a glyph stands once the text is curved.
  static GlyphQuad QuadOf(const PlacedGlyph& glyph, const Rect& box, float curveRadius);

 private:
  enum class Pass { Behind, Face };

  void PaintPass(Pass pass, Color color, Vec2 offset) const;
  void PaintGlyph(size_t index, float outline, Color color, Vec2 offset) const;
  /// Draws `area`, given in the layout's space like the glyph's ink, where the glyph has been moved to.
  void AddMoved(size_t index, const Texture* texture, const Rect& area, const Rect& uv, Color color, Vec2 offset) const;
  void PaintUnderlines(Color color) const;

  DrawList& _list;
  const TextLayout& _layout;
  const TextLook& _look;
  Rect _box;
  float _shrink;
  /// The scale at which glyphs are drawn into the atlas.
  float _pixelsPerUnit;
  /// Whether atlas pixels fall exactly on screen pixels.
  bool _onGrid = false;
};

}  // namespace engine
