#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// The caret and the selection of an input field, drawn over its label.
class EditMarks : public Graphic {
 public:
  std::vector<Rect> Highlights;
  /// Without width.
  std::optional<Rect> Caret;

  /// The caret as it is drawn.
  static Rect Widened(const Rect& caret);

  void Draw(DrawList& list, const Rect& rect, engine::Color color) override;
};

}  // namespace engine
