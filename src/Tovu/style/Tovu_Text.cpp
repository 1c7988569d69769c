/*
 * Prepares a kit label when it starts: first the reading direction, then the reference to a
 * localized font. The setters write straight to the `Text` on the same object and keep no state of
 * their own.
 */
#include "Tovu/style/Tovu_Text.h"

#include "Tovu/style/LocalizedFontComponent.h"
#include "Tovu/style/TovuSettings.h"
#include "core/utils/UiUtils.h"
#include "engine/text/Localized.h"
#include "engine/text/Text.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(Tovu_Text);

void Tovu_Text::FixIfLocalized(Handle<Text> text) {
  const auto binding = text->Get<Localized>();
  if (binding && binding->IsEnabled()) UiUtils::FixArabic(text, false);
}

void Tovu_Text::SetFont(Text& text, std::string_view font) {
  constexpr std::string_view BOLD = " Bold";
  // "Arial Bold" gives the family "Arial" with `Bold` set. A name without the suffix clears
  // `Bold`.
  text.Bold = font.ends_with(BOLD);
  if (text.Bold) font.remove_suffix(BOLD.size());
  text.Font = font;
}

Handle<Text> Tovu_Text::Label() const { return Get<Text>(); }

void Tovu_Text::OnStart() {
  if (UiUtils::IsUiRtl(Language::Unknown)) RTL();
  SetFontAsset();
}

void Tovu_Text::SetFontAsset() {
  const auto localizedFont = Get<LocalizedFontComponent>();
  if (!localizedFont || !localizedFont->IsEnabled()) return;
  const auto settings = TovuSettings::Default();
  const auto text = Label();
  std::string entry = text->Bold ? settings->BoldEntry : settings->NormalEntry;
  // Arial overrides the choice by weight, so a bold Arial label uses `ArialEntry` too.
  if (text->Font.find("Arial") != std::string::npos) entry = settings->ArialEntry;
  if (settings->TableCollection.empty() || entry.empty()) return;
  localizedFont->SetAssetReference({settings->TableCollection, entry});
}

void Tovu_Text::SetText(std::string text) { Label()->Content = std::move(text); }

void Tovu_Text::SetFontSize(int size) { Label()->FontSize = static_cast<float>(size); }

void Tovu_Text::SetColor(Color color) { Label()->Color = color; }

// Changes the family along with the weight, which `SetFont` takes from the suffix of the
// configured name.
void Tovu_Text::SetBold(bool bold) {
  const auto settings = TovuSettings::Default();
  SetFont(*Label(), bold ? settings->TovuBoldFontAsset : settings->TovuNormalFontAsset);
}

}  // namespace Tovu
