#pragma once

#include <string>

#include "tools/content/Files.h"

namespace content {

/// Draws one sprite into a PNG file of its own, at twice its size in the art files.
void DrawIcon(const Folders& folders, const std::string& key, const fs::path& file);

}  // namespace content
