#pragma once

#include <string>

#include "tools/content/Files.h"

namespace content {

/// Draws the sprites whose key or file matches the regular expression, each with its name, into a PNG file.
void DrawContactSheet(const Folders& folders, const std::string& pattern, const fs::path& file);

}  // namespace content
