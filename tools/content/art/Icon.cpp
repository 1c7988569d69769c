/*
 * Finds a sprite by its exact key, without trying aliases, then renders it afresh, bypassing the
 * cache, and writes the kept pixels as PNG.
 */
#include "tools/content/art/Icon.h"

#include <algorithm>

#include "tools/content/Error.h"
#include "tools/content/art/Raster.h"

namespace content {

void DrawIcon(const Folders& folders, const std::string& key, const fs::path& file) {
  const std::vector<Drawing> art = ReadArt(folders);
  const auto drawing = std::ranges::find(art, key, &Drawing::Key);
  if (drawing == art.end()) throw Error(key, "is no sprite");
  WriteFile(fs::absolute(file), Raster::Draw(*drawing).Kept.EncodePng());
}

}  // namespace content
