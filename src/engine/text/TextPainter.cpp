/*
 * Draws a finished `TextLayout` into a `DrawList`, as layers of shadow, outline, face and
 * underlines. The constructor settles the resolution of the glyph images and whether the text can
 * sit exactly on the pixel grid; `Paint` then goes through the layers from back to front.
 * `PaintGlyph` picks a sprite, a plain box or an atlas image, and `AddMoved` places it, bent or
 * deformed if the look asks for it.
 */
#include "engine/text/TextPainter.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// In font sizes.
constexpr float UNDERLINE_DEPTH = 0.16f, UNDERLINE_WIDTH = 0.06f;
/// In pixels. Larger text is magnified.
constexpr float LARGEST_GLYPH = 512;
constexpr float MISSING_GLYPH_ALPHA = 0.4f;

/// A text at rest is drawn at the screen's own scale. One that is scaled uses the nearest of a few more, so that an
/// animation does not fill the atlas.
float AtlasScale(float pixelsPerUnit) {
  // A zoom of 1.1 uses 1 and one of 1.6 uses 1.5; from 1.75 up it is the next power of two, so 2.5
  // uses 4.
  const float zoom = pixelsPerUnit / Screen::Scale();
  const float step = zoom < 0.55f   ? 0.5f
                     : zoom < 1.25f ? 1
                     : zoom < 1.75f ? 1.5f
                                    : std::exp2(std::ceil(std::log2(zoom)));
  return step * Screen::Scale();
}

// A tint replaces the colour but still fades with the text: both at alpha 0.5 give 0.25.
Color FaceColor(const TextSpan& span, Color color) {
  return span.Tint ? span.Tint->WithAlpha(span.Tint->A * color.A) : color;
}

}  // namespace

TextPainter::TextPainter(DrawList& list, const TextLayout& layout, const TextLook& look, const Rect& box, float shrink)
    : _list(list), _layout(layout), _look(look), _box(box), _shrink(shrink) {
  // Measured over a length that rounding does not disturb.
  constexpr float PROBE = 16, CLOSE = 0.002f;
  const Vec2 origin = list.ToScreen(box.Min());
  const Vec2 across = (list.ToScreen(box.Min() + Vec2(PROBE, 0)) - origin) / PROBE;
  const Vec2 up = (list.ToScreen(box.Min() + Vec2(0, PROBE)) - origin) / PROBE;
  // The longer axis decides, so a stretched text stays sharp. At font size 100 the limit is 5.12
  // pixels per unit.
  _pixelsPerUnit =
      std::min(AtlasScale(std::max(glm::length(across), glm::length(up))), LARGEST_GLYPH / layout.FontSize());
  // The grid only helps if one pixel of a glyph's image covers one of the screen, so the text must
  // be upright, undistorted and at exactly the scale chosen above.
  _onGrid = look.CurveRadius == 0 && !look.Deform && glm::distance(across, {_pixelsPerUnit, 0}) < CLOSE &&
            glm::distance(up, {0, _pixelsPerUnit}) < CLOSE;
  if (!_onGrid) return;
  // Moves the box to the nearest whole pixel, so that positions rounded relative to it land on
  // whole pixels too.
  const Vec2 nudge = (glm::round(origin) - origin) / _pixelsPerUnit;
  _box.X += nudge.x;
  _box.Y += nudge.y;
}

void TextPainter::Paint(Color color) const {
  // Written as a negation so that an alpha that is not a number also ends here.
  if (!(color.A > 0) || !std::isfinite(_pixelsPerUnit)) return;
  // The outline lies under the face and would darken it while both fade, so it fades sooner.
  const auto behind = [&](Color own) { return own.WithAlpha(own.A * color.A * color.A); };
  if (_look.ShadowOffset != Vec2(0)) PaintPass(Pass::Behind, behind(_look.ShadowColor), _look.ShadowOffset * _shrink);
  if (_look.OutlineWidth > 0) PaintPass(Pass::Behind, behind(_look.OutlineColor), {0, 0});
  PaintPass(Pass::Face, color, {0, 0});
  PaintUnderlines(color);
}

void TextPainter::PaintPass(Pass pass, Color color, Vec2 offset) const {
  // A shadow between two pixels would blur, though its glyphs are on the grid.
  if (_onGrid) offset = glm::round(offset * _pixelsPerUnit) / _pixelsPerUnit;
  for (size_t index = 0; index < _layout.Glyphs().size(); ++index) {
    const PlacedGlyph& glyph = _layout.Glyphs()[index];
    if (pass == Pass::Face) {
      PaintGlyph(index, 0, glyph.HasOwnColors ? Color().WithAlpha(color.A) : FaceColor(*glyph.Span, color), offset);
    } else if (glyph.Font && !glyph.HasOwnColors) {
      // Shadow and outline both use the widened shape, so the shadow matches the outlined text.
      // Sprites, emoji and missing characters get neither.
      PaintGlyph(index, _look.OutlineWidth * _shrink, color, offset);
    }
  }
}

void TextPainter::PaintGlyph(size_t index, float outline, Color color, Vec2 offset) const {
  const PlacedGlyph& glyph = _layout.Glyphs()[index];
  if (const Sprite* sprite = glyph.Picture.get()) {
    // Only the trimmed part is drawn, at its place within the whole: at half scale, a trim that
    // starts at 10 starts at 5.
    const Vec2 scale = glyph.Ink.Size() / sprite->Size;
    const Vec2 start = glyph.Ink.Min() + sprite->Trim.Min() * scale, size = sprite->Trim.Size() * scale;
    return AddMoved(index, sprite->Texture.get(), {start.x, start.y, size.x, size.y}, sprite->Uv, color, offset);
  }
  if (!glyph.Font)
    return AddMoved(index, nullptr, glyph.Ink, {}, color.WithAlpha(color.A * MISSING_GLYPH_ALPHA), offset);

  // The atlas works in pixels, so both the scale and the outline are converted, and the image's
  // box is converted back below.
  const GlyphImage& image =
      GlyphAtlas::Shared().Get(glyph.Font, glyph.Id, _layout.Scale() * _pixelsPerUnit, outline * _pixelsPerUnit);
  if (!image.Page) return;
  const Vec2 origin = glyph.Origin * _pixelsPerUnit;
  // Rounds the glyph's origin and not its corner, so that glyphs with different boxes keep a
  // common baseline.
  const Vec2 start = ((_onGrid ? glm::round(origin) : origin) + image.Box.Min()) / _pixelsPerUnit;
  const Vec2 size = image.Box.Size() / _pixelsPerUnit;
  AddMoved(index, image.Page, {start.x, start.y, size.x, size.y}, image.Uv, color, offset);
}

void TextPainter::AddMoved(size_t index, const Texture* texture, const Rect& area, const Rect& uv, Color color,
                           Vec2 offset) const {
  if (_look.CurveRadius == 0 && !_look.Deform) {
    const Vec2 start = _box.Min() + offset + area.Min();
    return _list.AddRect(texture, {start.x, start.y, area.Width, area.Height}, uv, color);
  }
  const PlacedGlyph& glyph = _layout.Glyphs()[index];
  GlyphQuad quad = QuadOf(glyph, _box, _look.CurveRadius);
  // Runs again for every layer, each time on a fresh quad, so it must give the same result within
  // a frame or the layers drift apart.
  if (_look.Deform) _look.Deform(index, quad);
  const auto corner = [&](float x, float y) {
    // An outlined image is larger than the ink, so this may leave the range 0 to 1: with ink 20
    // wide, an area starting 2 to the left begins at -0.1 and extends the quad.
    const Vec2 at = (area.Min() + area.Size() * Vec2(x, y) - glyph.Ink.Min()) / glyph.Ink.Size();
    const Vec2 position = Lerp(Lerp(quad[0], quad[1], at.x), Lerp(quad[3], quad[2], at.x), at.y);
    return Vertex{position + offset, uv.Min() + uv.Size() * Vec2(x, 1 - y), color};
  };
  _list.AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

GlyphQuad TextPainter::QuadOf(const PlacedGlyph& glyph, const Rect& box, float curveRadius) {
  const Vec2 low = box.Min() + glyph.Ink.Min(), high = box.Min() + glyph.Ink.Max();
  GlyphQuad quad{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
  if (curveRadius == 0) return quad;
  // Each glyph turns as a whole about the circle's centre.
  const Vec2 center = box.Center() - Vec2(0, curveRadius);
  const float middle = (low.x + high.x) / 2;
  // The distance from the middle becomes arc length: 50 units at radius 200 turn a glyph by 0.25
  // radians. With a negative radius the centre lies above and the angle changes sign, so the same
  // formula gives the bowl.
  const float angle = (middle - center.x) / curveRadius;
  const Vec2 up(std::sin(angle), std::cos(angle)), along(up.y, -up.x);
  for (Vec2& corner : quad) corner = center + along * (corner.x - middle) + up * (corner.y - center.y);
  return quad;
}

void TextPainter::PaintUnderlines(Color color) const {
  for (const PlacedRun& run : _layout.Runs()) {
    if (!run.Underlined) continue;
    const float size = _layout.FontSize() * run.Span->Scale;
    // Never thinner than one pixel of the chosen scale, or small text would lose its line.
    const Rect line{_box.X + run.Box.X, _box.Y + run.Baseline - size * UNDERLINE_DEPTH, run.Box.Width,
                    std::max(size * UNDERLINE_WIDTH, 1 / _pixelsPerUnit)};
    _list.AddRect(line, FaceColor(*run.Span, color));
  }
}

}  // namespace engine
