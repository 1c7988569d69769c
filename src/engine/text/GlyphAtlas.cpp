/*
 * Turns glyphs into pictures: cairo paints each into a bitmap, which is copied into a free place
 * on the last texture page. Get looks the glyph up by font, id and rounded sizes, and on a miss
 * has Draw measure it, Paint fill the bitmap and RowFor find the place. The results point straight
 * at the pages, so neither a GlyphImage nor its Page may be used after Trim has emptied the atlas.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

namespace engine {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr size_t MOST_PAGES = 4;
/// Transparent pixels round each glyph, for the filter to fade into.
constexpr float MARGIN = 1;
// Row heights are multiples of this, so glyphs of nearly equal height share a row: heights 17 and
// 23 both go into rows of 24.
constexpr int ROW_STEP = 8;
// Sizes closer than this share a picture.
constexpr float SCALE_STEPS = 256;
constexpr float OUTLINE_STEPS = 4;

void Paint(Bitmap& bitmap, PangoFont* font, uint32_t id, Vec2 origin, float scale, float outline) {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.Width, bitmap.Height, bitmap.Width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_translate(cairo, origin.x, origin.y);
  cairo_scale(cairo, scale, scale);
  cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  cairo_set_source_rgb(cairo, 1, 1, 1);
  const cairo_glyph_t glyph{id, 0, 0};
  cairo_show_glyphs(cairo, &glyph, 1);
  if (outline > 0) {
    cairo_glyph_path(cairo, &glyph, 1);
    // The stroke is centred on the glyph's edge and scaled along with it. An outline of 2 pixels
    // at scale 4 gives a width of 1 unit, which is 4 pixels, 2 of them outside the edge.
    cairo_set_line_width(cairo, 2 * outline / scale);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  constexpr size_t PRIME = 1000003;
  return ((std::hash<void*>()(key.Font) * PRIME + key.Glyph) * PRIME + key.Scale) * PRIME + key.Outline;
}

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphImage& GlyphAtlas::Get(PangoFont* font, uint32_t glyph, float scale, float outline) {
  const Key key{font, glyph, static_cast<int>(std::lround(scale * SCALE_STEPS)),
                static_cast<int>(std::lround(outline * OUTLINE_STEPS))};
  if (const auto known = _images.find(key); known != _images.end()) return known->second;
  // Holding the font keeps its address from being given to another.
  g_object_ref(font);
  // Empty results are kept too, so a glyph that cannot be drawn is tried once. References to the
  // map's values outlast later insertions.
  return _images[key] = Draw(key);
}

GlyphImage GlyphAtlas::Draw(const Key& key) {
  const float scale = static_cast<float>(key.Scale) / SCALE_STEPS;
  const float outline = static_cast<float>(key.Outline) / OUTLINE_STEPS;
  PangoRectangle ink;
  pango_font_get_glyph_extents(key.Font, key.Glyph, &ink, nullptr);
  // The ink box is in Pango units with y pointing down. Rounding outwards to whole pixels keeps
  // the bitmap's edges from cutting the glyph.
  const Vec2 low = glm::floor(Vec2(ink.x, ink.y) * (scale / PANGO_SCALE) - outline - MARGIN);
  const Vec2 high = glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * (scale / PANGO_SCALE) + outline + MARGIN);
  const Vec2 size = high - low;
  if (key.Scale <= 0 || key.Outline < 0 || size.x > PAGE_SIZE || size.y > PAGE_SIZE) return {};

  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  Paint(bitmap, key.Font, key.Glyph, -low, scale, outline);
  // This may begin a new page, so it must come before the last page is used.
  Row& row = RowFor(bitmap.Width, bitmap.Height);
  _pages.back()->Write(row.Used, row.Top, bitmap);
  const Vec2 uv = Vec2(row.Used, row.Top) / float{PAGE_SIZE};
  row.Used += bitmap.Width;
  // Box has y pointing up: a glyph from -12 to 3 in Pango's direction gets its lower edge at -3
  // and a height of 15.
  return {_pages.back().get(), {uv.x, uv.y, size.x / PAGE_SIZE, size.y / PAGE_SIZE}, {low.x, -high.y, size.x, size.y}};
}

GlyphAtlas::Row& GlyphAtlas::RowFor(int width, int height) {
  height = (height + ROW_STEP - 1) / ROW_STEP * ROW_STEP;
  for (Row& row : _rows) {
    if (row.Height == height && row.Used + width <= PAGE_SIZE) return row;
  }
  // Without rows the page counts as full, which also creates the first one. A height of 32 at top
  // 1000 would reach 1032 and so moves to a new page.
  int top = _rows.empty() ? PAGE_SIZE : _rows.back().Top + _rows.back().Height;
  if (top + height > PAGE_SIZE) {
    _pages.push_back(Texture::Blank(PAGE_SIZE, PAGE_SIZE));
    _rows.clear();
    top = 0;
  }
  return _rows.emplace_back(Row{top, height, 0});
}

void GlyphAtlas::Trim() {
  if (_pages.size() > MOST_PAGES) Clear();
}

void GlyphAtlas::Clear() {
  // Gives back the reference that Get took for each entry, while the keys still exist.
  for (const auto& [key, image] : _images) g_object_unref(key.Font);
  _images.clear();
  _pages.clear();
  _rows.clear();
}

}  // namespace engine
