#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"
#include "tools/content/Steps.h"
#include "tools/content/art/Raster.h"

namespace content {
namespace {

using nlohmann::json;

// Layout is in texels of the 1x atlas. The 2x atlas is the same layout at twice the size.
constexpr int MAX_PAGE_SIDE = 2048;
/// Each sprite's edge is repeated this far, and cells start on multiples of ALIGNMENT, so that neighbours stay apart
/// in the engine's half and quarter size copies too.
constexpr int PADDING = 2;
constexpr int ALIGNMENT = 4;

int Aligned(int length) { return (length + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

struct Cell {
  const Drawing* Info;
  Raster Picture;
  int X = 0;
  int Y = 0;

  int Width() const { return Aligned(Picture.Kept.Width / 2 + 2 * PADDING); }
  int Height() const { return Aligned(Picture.Kept.Height / 2 + 2 * PADDING); }
};

struct Page {
  std::string Name;
  int Width = 0;
  int Height = 0;
  std::vector<const Cell*> Cells;
};

/// The sprites that share textures.
struct Atlas {
  std::vector<Cell> Cells;
  /// Changes with anything that its pages or its part of the index are made from.
  std::string State;
  json Index;
};

/// How the packing is done. Part of each atlas's state, so that a change of it packs every atlas anew.
constexpr const char* PACKING = "skyline";

/// The top edge of what a page holds so far: pieces, left to right, that cover the page's width.
class Skyline {
 public:
  explicit Skyline(int width) : _pieces{{0, 0, width}} {}

  /// Where the lowest place of this size is, left first; none if the page is too narrow.
  std::optional<std::pair<int, int>> Find(int width) const {
    std::optional<std::pair<int, int>> best;
    for (size_t first = 0; first < _pieces.size() && _pieces[first].X + width <= Right(); ++first) {
      int top = 0;
      for (size_t i = first; i < _pieces.size() && _pieces[i].X < _pieces[first].X + width; ++i) {
        top = std::max(top, _pieces[i].Top);
      }
      if (!best || top < best->second) best = std::pair(_pieces[first].X, top);
    }
    return best;
  }

  void Add(int x, int top, int width) {
    std::vector<Piece> pieces;
    for (const Piece& piece : _pieces) {
      if (piece.X < x) pieces.push_back({piece.X, piece.Top, std::min(piece.Width, x - piece.X)});
      if (piece.X + piece.Width > x + width) {
        const int start = std::max(piece.X, x + width);
        pieces.push_back({start, piece.Top, piece.X + piece.Width - start});
      }
    }
    pieces.push_back({x, top, width});
    std::ranges::sort(pieces, {}, &Piece::X);
    _pieces.clear();
    for (const Piece& piece : pieces) {
      if (!_pieces.empty() && _pieces.back().Top == piece.Top) {
        _pieces.back().Width += piece.Width;
      } else {
        _pieces.push_back(piece);
      }
    }
  }

 private:
  struct Piece {
    int X, Top, Width;
  };
  int Right() const { return _pieces.back().X + _pieces.back().Width; }

  std::vector<Piece> _pieces;
};

/// Puts each cell, tallest first, at the lowest place where it fits, on pages `width` wide at most.
std::vector<Page> PackInto(const std::string& name, std::vector<Cell>& cells, int width) {
  std::vector<Page> pages;
  std::optional<Skyline> skyline;
  for (Cell& cell : cells) {
    std::optional<std::pair<int, int>> place = skyline ? skyline->Find(cell.Width()) : std::nullopt;
    if (!place || place->second + cell.Height() > MAX_PAGE_SIDE) {
      pages.push_back({fmt::format("{}-{}", name, pages.size() + 1)});
      skyline.emplace(width);
      place = skyline->Find(cell.Width());
    }
    std::tie(cell.X, cell.Y) = *place;
    skyline->Add(cell.X, cell.Y + cell.Height(), cell.Width());
    Page& page = pages.back();
    page.Cells.push_back(&cell);
    page.Width = std::max(page.Width, cell.X + cell.Width());
    page.Height = std::max(page.Height, cell.Y + cell.Height());
  }
  return pages;
}

/// Packs the cells on pages that are about square, trying a few widths and keeping the one that wastes least.
std::vector<Page> Pack(const std::string& name, std::vector<Cell>& cells) {
  std::ranges::stable_sort(cells, std::greater(), &Cell::Height);
  double area = 0;
  for (const Cell& cell : cells) area += cell.Width() * cell.Height();
  const int widest = std::ranges::max_element(cells, {}, &Cell::Width)->Width();
  const auto total = [](const std::vector<Page>& pages) {
    double sum = 0;
    for (const Page& page : pages) sum += double(page.Width) * page.Height;
    return sum;
  };
  int bestWidth = widest;
  double bestArea = INFINITY;
  for (const double stretch : {1.0, 1.05, 1.1, 1.2, 1.3}) {
    const int width = std::clamp(int(std::sqrt(area) * stretch), widest, MAX_PAGE_SIDE);
    const double used = total(PackInto(name, cells, width));
    if (used < bestArea) std::tie(bestWidth, bestArea) = std::pair(width, used);
  }
  return PackInto(name, cells, bestWidth);
}

Image Compose(const Page& page) {
  Image image(2 * page.Width, 2 * page.Height);
  for (const Cell* cell : page.Cells) {
    const Image& kept = cell->Picture.Kept;
    for (int y = 0; y < 2 * cell->Height(); ++y) {
      const int row = std::clamp(y - 2 * PADDING, 0, kept.Height - 1);
      for (int x = 0; x < 2 * cell->Width(); ++x) {
        image.At(2 * cell->X + x, 2 * cell->Y + y) = kept.At(std::clamp(x - 2 * PADDING, 0, kept.Width - 1), row);
      }
    }
  }
  return image;
}

json Describe(const Cell& cell, const Page& page) {
  const Drawing& info = *cell.Info;
  const auto& [whole, kept] = cell.Picture;
  const double across = info.Width / whole.Width;
  const double down = info.Height / whole.Height;
  return {
      {"page", page.Name},
      {"rect", {cell.X + PADDING, cell.Y + PADDING, kept.Width / 2, kept.Height / 2}},
      {"size", {info.Width, info.Height}},
      {"trim",
       {whole.Left * across, (whole.Height - whole.Top - kept.Height) * down, kept.Width * across, kept.Height * down}},
      {"border", info.Border},
      {"pivot", info.Pivot},
      {"ppu", info.PixelsPerUnit},
      {"opaque", std::ranges::all_of(kept.Pixels, [](uint32_t pixel) { return pixel >> 24 == 255; })}};
}

/// Packs an atlas, writes its pages and gives its part of the index.
json WriteAtlas(const std::string& name, std::vector<Cell>& cells, OutputFolder& output) {
  json index;
  for (const Page& page : Pack(name, cells)) {
    const Image dense = Compose(page);
    output.Write(page.Name + "@2x.png", dense.EncodePng());
    output.Write(page.Name + ".png", dense.Halved().EncodePng());
    index["pages"][page.Name] = {page.Width, page.Height};
    for (const Cell* cell : page.Cells) {
      const json description = Describe(*cell, page);
      index["sprites"][cell->Info->Key] = description;
      for (const std::string& alias : cell->Info->Aliases) index["sprites"][alias] = description;
    }
  }
  return index;
}

/// Takes the atlas from the last run, if that made it from the same state and its pages are still there.
bool Reuse(Atlas& atlas, const fs::path& note, OutputFolder& output) {
  if (!fs::exists(note)) return false;
  const json last = json::parse(ReadFile(note), nullptr, false);
  if (!last.is_object() || last["state"] != Digest(atlas.State)) return false;
  atlas.Index = last["index"];
  for (const auto& page : atlas.Index["pages"].items()) {
    if (!fs::exists(output.Keep(page.key() + ".png")) || !fs::exists(output.Keep(page.key() + "@2x.png"))) return false;
  }
  return true;
}

}  // namespace

void BuildSprites(const Folders& folders) {
  const std::vector<Drawing> drawings = ReadArt(folders);
  OutputFolder output(folders.Output / "sprites");
  OutputFolder cache(folders.Cache / "sprites");

  std::map<std::string, Atlas> atlases;
  for (const Drawing& drawing : drawings) {
    Atlas& atlas = atlases[drawing.Atlas];
    atlas.Cells.push_back({&drawing});
    atlas.State += cache.Keep(Raster::CacheName(drawing)).filename();
    atlas.State += json::array({drawing.Border, drawing.Pivot, drawing.PixelsPerUnit, drawing.Aliases}).dump();
    atlas.State += PACKING;
  }

  std::vector<std::string> stale;
  std::vector<Cell*> needed;
  for (auto& [name, atlas] : atlases) {
    if (Reuse(atlas, cache.Keep(name + ".json"), output)) continue;
    stale.push_back(name);
    for (Cell& cell : atlas.Cells) needed.push_back(&cell);
  }
  ParallelFor(needed.size(), [&](size_t i) {
    const Drawing& drawing = *needed[i]->Info;
    needed[i]->Picture = Raster::Cached(drawing, cache.Keep(Raster::CacheName(drawing)));
  });
  ParallelFor(stale.size(), [&](size_t i) {
    Atlas& atlas = atlases.at(stale[i]);
    fs::remove(cache.Keep(stale[i] + ".json"));
    atlas.Index = WriteAtlas(stale[i], atlas.Cells, output);
    cache.Write(stale[i] + ".json", json{{"state", Digest(atlas.State)}, {"index", atlas.Index}}.dump());
  });

  json index = {{"pages", json::object()}, {"sprites", json::object()}};
  for (const auto& [name, atlas] : atlases) index.update(atlas.Index, true);
  output.Write("index.json", index.dump());
  output.RemoveOthers();
  cache.RemoveOthers();
}

}  // namespace content
