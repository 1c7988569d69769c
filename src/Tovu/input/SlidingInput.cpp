/*
 * Counts the rows that the text fills on each change and resizes the label when that count differs
 * from the last one.
 */
#include "Tovu/input/SlidingInput.h"

#include <sstream>
#include <utility>

#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr int VISIBLE_ROWS = 3;
constexpr float ROW_GAP = 2;

}  // namespace

ENGINE_COMPONENT(SlidingInput);

void SlidingInput::OnCreate() { InputField()->OnValueChanged.Add(this, &SlidingInput::OnValueChanged); }

void SlidingInput::OnValueChanged(const std::string& value) {
  if (value.empty()) return;
  const int rows = CountRows(value);
  if (std::exchange(_row, rows) != rows) Layout();
}

int SlidingInput::CountRows(const std::string& value) const {
  const auto label = InputField()->Label;
  // The lower limit of 1 keeps the division below from dividing by zero.
  const float inputWidth = std::max(label->Object()->Size().x, 1.0f);
  // The added line break makes an empty last line count: "a" and a break give two rows.
  std::istringstream lines(value + '\n');
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    const float width = label->Measure(line).x;
    rows += std::max(static_cast<int>(std::ceil(width / inputWidth)), 1);
  }
  return rows;
}

void SlidingInput::Layout() {
  const auto label = InputField()->Label;
  const float lineHeight = label->FontSize * engine::TextLayout::LINE_HEIGHT + ROW_GAP;
  engine::SceneObject& rect = *label->Object();
  rect.SetSize({rect.Size().x, lineHeight * static_cast<float>(_row)});
  // Five rows move the label by two line heights.
  if (_row > VISIBLE_ROWS) rect.AnchoredPosition.y = lineHeight * static_cast<float>(_row - VISIBLE_ROWS);
}
