/*
 * Turns a drawing's SVG into pixels and keeps them in a cache file. Draw first swaps emoji
 * addresses for embedded pictures, then renders at twice the 1x size and, if asked, trims the
 * empty margins while noting where the rest began. Cached does the same only when its file is
 * absent or has the wrong length. The caller picks the file, by CacheName in the shown uses.
 */
#include "tools/content/art/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "tools/content/Error.h"

namespace content {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;

/// The emoji font holds bitmaps of this size, which it gives unscaled at this font size.
constexpr int EMOJI_SIDE = 136;
constexpr double EMOJI_FONT_SIZE = 109;

/// librsvg draws text as outlines, which a colour font does not have, so an emoji goes in as a picture.
std::string EmojiAddress(const std::string& characters, const std::string& source) {
  // Pango reads the machine's fonts once for each font map, and a font map serves one thread at a time.
  static std::mutex mutex;
  // Sprites are rendered in parallel, and everything below uses the shared font map, so the lock
  // is held to the end.
  const std::scoped_lock lock(mutex);
  static PangoFontMap* const FONTS = pango_cairo_font_map_new();
  const Owned<PangoContext> context(pango_font_map_create_context(FONTS), g_object_unref);
  g_autoptr(PangoLayout) layout = pango_layout_new(context.get());
  g_autoptr(PangoFontDescription) font = pango_font_description_from_string("Noto Color Emoji");
  pango_font_description_set_absolute_size(font, EMOJI_FONT_SIZE * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, characters.c_str(), -1);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  int count = 0;
  const PangoLogAttr* positions = pango_layout_get_log_attrs_readonly(layout, &count);
  const auto edges = std::count_if(positions, positions + count, [](PangoLogAttr at) { return at.is_cursor_position; });
  // One emoji has a cursor position before and after it and none inside, even if it is made of
  // several code points. Two emoji would have three.
  if (edges != 2 || pango_layout_get_unknown_glyphs_count(layout) > 0) {
    throw Error(source, "'{}' is not one emoji of the installed font", characters);
  }
  Image image(EMOJI_SIDE, EMOJI_SIDE);
  const Cairo cairo = image.Draw();
  // Whole pixels, so that each emoji lands on the grid.
  const int left = (EMOJI_SIDE - ink.width) / 2 - ink.x, top = (EMOJI_SIDE - ink.height) / 2 - ink.y;
  cairo_move_to(cairo.get(), left, top);
  pango_cairo_show_layout(cairo.get(), layout);
  const std::string png = image.EncodePng();
  g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return std::string("data:image/png;base64,") + encoded;
}

std::string WithEmoji(const Drawing& drawing) {
  std::string svg = drawing.Svg;
  for (size_t at = svg.find(EMOJI_SCHEME); at != std::string::npos; at = svg.find(EMOJI_SCHEME, at)) {
    // The address runs up to the closing double quote. The next search starts at the replacement,
    // which cannot match again because its base64 part has no colon.
    const size_t length = svg.find('"', at) - at;
    svg.replace(at, length, EmojiAddress(svg.substr(at, length).substr(EMOJI_SCHEME.size()), drawing.Source));
  }
  return svg;
}

Image Render(const Drawing& drawing) {
  // Rounding comes before doubling, which keeps lengths even and at least 2: 10.3 at density 1.5
  // is 15.45, so 15 and then 30.
  const auto pixels = [&](double length) { return 2 * std::max(1, int(std::lround(length * drawing.Density))); };
  Image image(pixels(drawing.Width), pixels(drawing.Height));
  const std::string svg = WithEmoji(drawing);
  const RsvgRectangle viewport = {0, 0, double(image.Width), double(image.Height)};
  g_autoptr(GError) error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), image.Draw().get(), &viewport, &error)) {
    throw Error(drawing.Source, "{}", error->message);
  }
  return image;
}

Raster Trimmed(const Image& image) {
  int left = image.Width, top = image.Height, right = 0, bottom = 0;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (image.At(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited in order, so the latest one is the lowest.
      bottom = y;
    }
  }
  // With no visible pixel, right and bottom are still 0, and a corner of at most 4 by 4 pixels is
  // kept, so the image is never empty.
  if (left > right) left = top = 0;
  // One empty texel of the 1x atlas stays on each side, so that the edge is filtered and not cut.
  left = std::max(0, left / 2 * 2 - 2);
  top = std::max(0, top / 2 * 2 - 2);
  // Right is the last used pixel but becomes an exclusive end: 10 lies in the texel 10-11, the
  // empty texel is 12-13, and the end is 14. On the other side, 7 gives 4.
  right = std::min(image.Width, right / 2 * 2 + 4);
  bottom = std::min(image.Height, bottom / 2 * 2 + 4);
  return {{image.Width, image.Height, left, top}, image.Cropped(left, top, right - left, bottom - top)};
}

// Copied byte for byte to and from the start of a cache file, with the pixels after it, so it must
// stay trivially copyable.
struct CacheHeader {
  Raster::Frame Whole;
  int Width, Height;
};

}  // namespace

Raster Raster::Draw(const Drawing& drawing) {
  const Image image = Render(drawing);
  return drawing.Trim ? Trimmed(image) : Raster{{image.Width, image.Height, 0, 0}, image};
}

Raster Raster::Cached(const Drawing& drawing, const fs::path& file) {
  CacheHeader header{};
  if (const std::string bytes = fs::exists(file) ? ReadFile(file) : ""; bytes.size() > sizeof header) {
    std::memcpy(&header, bytes.data(), sizeof header);
    // A file whose length does not fit its header, such as one cut short, is drawn again and
    // overwritten.
    if (bytes.size() - sizeof header == size_t(header.Width) * header.Height * sizeof(uint32_t)) {
      Raster raster{header.Whole, Image(header.Width, header.Height)};
      std::memcpy(raster.Kept.Pixels.data(), bytes.data() + sizeof header, bytes.size() - sizeof header);
      return raster;
    }
  }
  Raster raster = Draw(drawing);
  header = {raster.Whole, raster.Kept.Width, raster.Kept.Height};
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(raster.Kept.Pixels.data()), raster.Kept.Pixels.size() * sizeof(uint32_t));
  WriteFile(file, bytes);
  return raster;
}

// Border, Pivot, PixelsPerUnit and Aliases are left out because Draw does not read them, so
// changing only those reuses the file.
std::string Raster::CacheName(const Drawing& drawing) {
  return Digest(
      fmt::format("{} {} {} {} {}", BuilderDigest(), drawing.Key, drawing.Density, drawing.Trim, drawing.Svg));
}

}  // namespace content
