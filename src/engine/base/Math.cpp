/*
 * Turns hexadecimal colour text into channels from 0 to 1.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // "#f80" has one digit per channel and gives 1, 8/15, 0 and alpha 1.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  const size_t count = text.size() / digits;
  // Seven digits would pass as three channels of two, but 3 * 2 is not 7.
  if (count < 3 || count > 4 || count * digits != text.size()) return std::nullopt;

  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < count; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, as in "1g".
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
