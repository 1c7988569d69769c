#pragma once

#include <string>
#include <vector>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"

/// Attaches the fonts for the scripts that the game's own face lacks. They serve every built-in font.
class FontFallbackManager : public engine::Component, public IGameManager {
 public:
  /// Font families, in the order they are tried.
  std::vector<std::string> FallbackFontAssets = {"Noto Sans",      "Noto Sans Arabic",     "Noto Sans Hebrew",
                                                 "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans CJK KR"};

  void Startup() override;
};
