#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Tovu {

/// Stands beside the `Text` of a kit label. It fixes right-to-left languages and, given a `LocalizedFontComponent`,
/// binds the label to the kit's fonts.
class Tovu_Text : public engine::Component {
 public:
  /// Sets a text up for right-to-left reading if it is bound to a localized string. Others are left alone.
  static void FixIfLocalized(engine::Handle<engine::Text> text);
  /// `font` is a family, with " Bold" behind it for the heavy weight.
  static void SetFont(engine::Text& text, std::string_view font);

  void SetText(std::string text);
  void SetFontSize(int size);
  void SetColor(engine::Color color);
  void SetBold(bool bold);

 private:
  void OnStart() override;
  void RTL() { FixIfLocalized(Label()); }
  void SetFontAsset();
  engine::Handle<engine::Text> Label() const;
};

}  // namespace Tovu
