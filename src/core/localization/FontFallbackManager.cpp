/*
 * Startup gives each built-in family the fallback fonts in list order, then marks the manager as
 * started.
 */
#include "core/localization/FontFallbackManager.h"

void FontFallbackManager::Startup() {
  for (const std::string& font : BuiltInFontAssets) {
    for (const std::string& family : FallbackFontAssets) engine::Fonts::AddFallback(font, family);
  }
  _status = ManagerStatus::Started;
}
