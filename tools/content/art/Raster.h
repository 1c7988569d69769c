#pragma once

#include "tools/content/art/ArtLibrary.h"
#include "tools/content/art/Image.h"

namespace content {

/// A drawing as pixels, at the density of the 2x atlas. Every length is even, so that it halves exactly.
struct Raster {
  /// The whole frame, and where the pixels that were kept start in it.
  struct Frame {
    int Width, Height, Left, Top;
  };

  Frame Whole{};
  Image Kept;

  static Raster Draw(const Drawing& drawing);
  /// The same, through a file in the cache.
  static Raster Cached(const Drawing& drawing, const fs::path& file);
  /// A name that changes whenever the pixels would.
  static std::string CacheName(const Drawing& drawing);
};

}  // namespace content
