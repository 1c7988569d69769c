#pragma once

#include <string>
#include <vector>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/text/Fonts.h"

/// Attaches the fonts for the scripts that the game's own face lacks.
class FontFallbackManager : public engine::Component, public IGameManager {
 public:
  /// The families that the game's texts are set in.
  std::vector<std::string> BuiltInFontAssets = {std::string(engine::Fonts::DEFAULT_FAMILY)};
  /// Font families, in the order they are tried.
  std::vector<std::string> FallbackFontAssets = {"Noto Sans",      "Noto Sans Arabic",     "Noto Sans Hebrew",
                                                 "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans CJK KR"};

  void Startup() override;
};
