#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/text/TextLook.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

/// Shows a text in its object's rectangle. Set any field, those of `TextFormat` and `TextLook` too, at any time.
class Text : public Graphic, public TextFormat, public TextLook {
 public:
  Text();
  ~Text() override;

  /// UTF-8, with the tags of `RichText`. A template calls it "Text".
  std::string Content;
  /// For a text that scrolls or is clipped on purpose. Any other that does not fit is one of the `Problems`.
  bool MayOverflow = false;

  /// Makes a text from outside, such as another player's name, safe to put among tags.
  static std::string Escape(std::string_view text);

  /// The content without its tags.
  const std::string& Shown() const;
  /// The width on unwrapped lines, at full size.
  float PreferredWidth() const override;
  /// The height at the present width, at full size.
  float PreferredHeight() const override;
  /// The size that another text would take in this format; `width` limits its lines.
  Vec2 Measure(std::string_view content, std::optional<float> width = std::nullopt) const;

  // Points and rectangles are in the object's own space; offsets are bytes into `Shown`.

  /// The id of the link at this point.
  std::optional<std::string> LinkAt(Vec2 point) const;
  /// A rectangle without width, as high as the line.
  Rect CaretAt(size_t offset) const;
  size_t OffsetAt(Vec2 point) const;
  std::vector<Rect> SelectionBoxes(size_t start, size_t end) const;
  /// Of each visible glyph, before `Deform`.
  std::vector<GlyphQuad> GlyphQuads() const;

  /// Good until a field or the rectangle changes.
  const TextLayout& Layout() const;
  void Draw(DrawList& list, const Rect& rect, engine::Color color) override;

 private:
  void Bind(Fields& fields) override;
  void OnLateUpdate() override;
  /// Forgets whatever was worked out from fields that have changed since.
  void DropStale(Vec2 box) const;
  const TextLayout& LayoutIn(Vec2 box) const;
  void ReportProblems() const;

  struct Cache {
    std::string Content;
    TextFormat Format;
    int FontsVersion = 0;
    Vec2 Box{0};
    int FramesUnchanged = 0;
    std::unique_ptr<TextLayout> Layout;
    std::optional<float> PreferredWidth, PreferredHeight;
  };
  mutable Cache _cache;
};

}  // namespace engine
