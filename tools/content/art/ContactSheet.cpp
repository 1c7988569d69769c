/*
 * Lays the sprites that match a pattern out in rows on one PNG, each under its caption. A first
 * pass loads or draws every matching picture and gives it a scale and a place, which settles the
 * height of the sheet. Only then can the sheet be made and the entries painted on it.
 */
#include "tools/content/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "tools/content/Error.h"
#include "tools/content/art/Raster.h"

namespace content {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr double LARGEST_SIDE = 260;
constexpr double LEAST_WIDTH = 84;
constexpr double GAP = 8;
constexpr double CAPTION_HEIGHT = 16;

struct Entry {
  std::string Caption;
  Image Picture;
  double Scale, X, Y, Width;
};

void Paint(cairo_t* cairo, Entry& entry) {
  cairo_save(cairo);
  // The clip cuts a long caption before it reaches the next cell, which starts at least GAP after
  // this one's width.
  cairo_rectangle(cairo, entry.X, entry.Y, entry.Width + GAP / 2, LARGEST_SIDE + CAPTION_HEIGHT);
  cairo_clip(cairo);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_move_to(cairo, entry.X, entry.Y + CAPTION_HEIGHT - 4);
  cairo_show_text(cairo, entry.Caption.c_str());
  cairo_translate(cairo, entry.X, entry.Y + CAPTION_HEIGHT);
  cairo_scale(cairo, entry.Scale, entry.Scale);
  // The source surface points at pixels that the entry owns, so the entry must outlive the
  // painting.
  cairo_set_source_surface(cairo, cairo_get_target(entry.Picture.Draw().get()), 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

}  // namespace

void DrawContactSheet(const Folders& folders, const std::string& pattern, const fs::path& file) {
  const std::regex wanted(pattern);
  std::vector<Entry> entries;
  double x = GAP, y = GAP, bottom = 0;
  for (const Drawing& drawing : ReadArt(folders)) {
    if (!std::regex_search(drawing.Key, wanted) && !std::regex_search(drawing.Source, wanted)) continue;
    Image picture = Raster::Cached(drawing, folders.Cache / "sprites" / Raster::CacheName(drawing)).Kept;
    // Pictures have the 2x density, so 0.5 shows them at 1x, and large ones shrink further: 1000
    // by 400 gets 0.26 and becomes 260 by 104.
    const double scale = std::min(0.5, LARGEST_SIDE / std::max(picture.Width, picture.Height));
    const double width = std::max(LEAST_WIDTH, picture.Width * scale);
    if (x + width > SHEET_WIDTH) {
      x = GAP;
      y = bottom;
    }
    // The tallest cell so far decides where the next row starts.
    bottom = std::max(bottom, std::ceil(y + CAPTION_HEIGHT + picture.Height * scale + GAP));
    entries.push_back({fs::path(drawing.Key).stem(), std::move(picture), scale, x, y, width});
    x += std::ceil(width + GAP);
  }
  if (entries.empty()) throw Error(pattern, "matches no sprite");

  Image sheet(SHEET_WIDTH, int(bottom));
  const Cairo cairo = sheet.Draw();
  cairo_set_source_rgb(cairo.get(), 0.36, 0.5, 0.56);
  cairo_paint(cairo.get());
  cairo_set_font_size(cairo.get(), 11);
  for (Entry& entry : entries) Paint(cairo.get(), entry);
  WriteFile(fs::absolute(file), sheet.EncodePng());
}

}  // namespace content
