#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

using PangoFont = struct _PangoFont;

namespace engine {

/// Where the picture of one glyph is.
struct GlyphImage {
  /// Null if there is nothing to draw.
  const Texture* Page = nullptr;
  Rect Uv;
  /// In pixels from the glyph's origin.
  Rect Box;
};

/// Draws glyphs into textures at the very size at which they are shown, and keeps them.
class GlyphAtlas {
 public:
  static GlyphAtlas& Shared();
  ~GlyphAtlas() { Clear(); }

  /// The glyph in white, or in its own colours, at `scale` pixels per unit of its font, grown by `outline` pixels.
  const GlyphImage& Get(PangoFont* font, uint32_t glyph, float scale, float outline);
  /// Starts afresh if too much has gathered. Call it only between frames.
  void Trim();

 private:
  struct Key {
    PangoFont* Font;
    uint32_t Glyph;
    int Scale, Outline;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  /// A strip of the last page that is being filled from the left.
  struct Row {
    int Top, Height, Used;
  };

  GlyphImage Draw(const Key& key);
  Row& RowFor(int width, int height);
  void Clear();

  std::unordered_map<Key, GlyphImage, KeyHash> _images;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Row> _rows;
};

}  // namespace engine
