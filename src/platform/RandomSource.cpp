/*
 * Draws every number from one 64-bit state that Next advances. The same seed therefore repeats the
 * same results only if the calls come in the same order.
 */
#include "platform/RandomSource.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

namespace platform {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
uint64_t RandomSource::Next() {
  uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int RandomSource::Range(int min, int max) {
  // Returns without drawing, so the sequence does not move on.
  if (max <= min) return min;
  // Computed in 64 bits because the difference can exceed an int: from -2000000000 to 2000000000
  // it is 4000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  // Rounding could step past an end. Sorting the bounds lets `min` be the larger one, which clamp
  // itself does not allow.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomSource::Value() {
  constexpr uint64_t LARGEST = (1 << 24) - 1;  // A float holds every whole number up to this one.
  return static_cast<float>(Next() & LARGEST) / static_cast<float>(LARGEST);
}

std::string RandomSource::Hex(int digits) {
  std::string text;
  while (std::ssize(text) < digits) text += fmt::format("{:x}", Next() % 16);
  return text;
}

std::string RandomSource::Uuid() {
  // With the fixed 4 and a, the parts of 8, 4, 3, 3 and 12 digits make 32.
  const std::string digits = Hex(30);
  return fmt::format("{}-{}-4{}-a{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 3),
                     digits.substr(15, 3), digits.substr(18));
}

RandomSource& Random() {
  static RandomSource source([] {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
  }());
  return source;
}

}  // namespace platform
