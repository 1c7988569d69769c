#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Tovu {

/// An entry of a string table whose text, in each language, is the name of a font.
struct LocalizedFontAsset {
  std::string Table;
  std::string Entry;
};

/// Gives its object's `Text` the font that the current language has for an entry, and follows language changes.
class LocalizedFontComponent : public engine::Component {
 public:
  void SetAssetReference(LocalizedFontAsset reference);
  const LocalizedFontAsset& AssetReference() const { return _reference; }
  /// Switches to a font, named by its family with " Bold" behind it for the heavy weight. The outline stays.
  void UpdateAsset(std::string_view localizedFont);

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void Refresh();

  LocalizedFontAsset _reference;
};

}  // namespace Tovu
