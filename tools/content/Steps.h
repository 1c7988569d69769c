#pragma once

#include <string>
#include <vector>

#include "tools/content/Files.h"

namespace content {

// Each step throws an Error at the first mistake it finds. docs/content.md describes what they read and write.
void BuildTemplates(const Folders& folders);
void BuildSprites(const Folders& folders);
void BuildSounds(const Folders& folders);
void BuildStrings(const Folders& folders);
void CopyConfig(const Folders& folders);

/// Runs the steps whose sources have changed since they last succeeded, and gives the errors of those that failed.
std::vector<std::string> BuildAll(const Folders& folders);

}  // namespace content
