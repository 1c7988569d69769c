#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Uniform random numbers that depend on nothing but the seed. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}
  void Seed(uint64_t seed) { _state = seed; }

  /// From `min` up to but not including `max`. An empty range gives `min`.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  /// That many lower-case hexadecimal digits.
  std::string Hex(int digits);
  /// In the form 8-4-4-4-12.
  std::string Uuid();

 private:
  uint64_t Next();

  uint64_t _state;
};

/// The game's generator. Main thread only.
RandomSource& Random();

}  // namespace platform
