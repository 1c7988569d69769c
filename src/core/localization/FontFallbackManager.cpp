#include "core/localization/FontFallbackManager.h"

#include "engine/text/Fonts.h"

void FontFallbackManager::Startup() {
  for (const std::string& family : FallbackFontAssets) engine::Fonts::AddFallback(family);
  _status = ManagerStatus::Started;
}
