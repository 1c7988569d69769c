/*
 * Finds sprites by key in the packed JSON index. The first `Load` under an assets root parses the
 * whole index, makes one texture for each page and lets the sprites on that page share it. Later
 * calls under that root are plain map lookups.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using SpriteIndex = std::map<std::string, SpriteRef, std::less<>>;

SpriteRef ReadSprite(const std::string& key, const nlohmann::json& entry, const TextureRef& page) {
  const std::array<float, 4> rect = entry.at("rect"), trim = entry.at("trim"), border = entry.at("border");
  const std::array<float, 2> size = entry.at("size"), pivot = entry.at("pivot");
  // The page's size comes from the index, so no picture has to be read here. A `rect` that starts
  // at 256 on a page 1024 wide gets a `Uv.X` of 0.25.
  const Vec2 texels(page->Width(), page->Height());
  return std::make_shared<const Sprite>(Sprite{
      .Key = key,
      .Texture = page,
      .Uv = {rect[0] / texels.x, rect[1] / texels.y, rect[2] / texels.x, rect[3] / texels.y},
      .Size = {size[0], size[1]},
      .Trim = {trim[0], trim[1], trim[2], trim[3]},
      .Border = {border[0], border[1], border[2], border[3]},
      .Pivot = {pivot[0], pivot[1]},
      .PixelsPerUnit = entry.at("ppu"),
      .Opaque = entry.at("opaque"),
  });
}

/// Every sprite that the content builder has packed. No page is read until something on it is drawn.
SpriteIndex ReadIndex() {
  SpriteIndex sprites;
  const std::optional<std::string> text = Assets::ReadBuilt("sprites/index.json");
  if (!text) return sprites;
  try {
    const auto index = nlohmann::json::parse(*text);
    std::map<std::string, TextureRef> pages;
    for (const auto& [name, size] : index.at("pages").items()) {
      const std::string stem = Assets::Root() + "/sprites/" + name;
      pages[name] = Texture::FromFile(stem + ".png", stem + "@2x.png", size.at(0), size.at(1));
    }
    for (const auto& [key, entry] : index.at("sprites").items()) {
      // `at` throws on a missing field or an unknown page. The sprites entered before that point
      // stay usable.
      sprites[key] = ReadSprite(key, entry, pages.at(entry.at("page")));
    }
  } catch (const std::exception& error) {
    Log::Error("The sprite index is damaged: {}", error.what());
  }
  return sprites;
}

}  // namespace

SpriteRef Sprite::Load(std::string_view key) {
  // Never destroyed: its textures must not reach for GL while the program exits.
  static auto& byRoot = *new std::map<std::string, SpriteIndex>();
  // The entry is made before reading, so a missing or damaged index is not read again on each
  // call: its absent keys simply give null.
  const auto [index, isNew] = byRoot.try_emplace(Assets::Root());
  if (isNew) index->second = ReadIndex();
  const auto found = index->second.find(key);
  return found == index->second.end() ? nullptr : found->second;
}

}  // namespace engine
