/*
 * Looks up a font name in a string table at the start, at each language change and whenever the
 * reference is replaced, and applies it to the text.
 */
#include "Tovu/style/LocalizedFontComponent.h"

#include "Tovu/style/Tovu_Text.h"
#include "engine/scene/Fields.h"
#include "engine/text/Strings.h"
#include "engine/text/Text.h"

namespace Tovu {

ENGINE_COMPONENT(LocalizedFontComponent);

void LocalizedFontComponent::Bind(engine::Fields& fields) {
  fields("Table", _reference.Table);
  fields("Entry", _reference.Entry);
}

void LocalizedFontComponent::OnStart() {
  engine::Strings::OnLanguageChanged.Add(this, &LocalizedFontComponent::Refresh);
  Refresh();
}

void LocalizedFontComponent::SetAssetReference(LocalizedFontAsset reference) {
  _reference = std::move(reference);
  Refresh();
}

void LocalizedFontComponent::Refresh() {
  // A half-filled reference or a disabled component leaves the font as it is.
  if (!IsEnabled() || _reference.Table.empty() || _reference.Entry.empty()) return;
  UpdateAsset(engine::Strings::Get(_reference.Table, _reference.Entry));
}

void LocalizedFontComponent::UpdateAsset(std::string_view localizedFont) {
  // An empty name keeps the present font.
  if (!localizedFont.empty()) Tovu_Text::SetFont(*Get<engine::Text>(), localizedFont);
}

}  // namespace Tovu
