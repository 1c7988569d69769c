#pragma once

#include <cstdint>
#include <random>
#include <vector>

/// The random draws of one board. A seed gives the same draws with every standard library.
class BoardRandom {
 public:
  explicit BoardRandom(std::uint32_t seed) : _generator(seed) {}

  /// A seed drawn from the platform's random numbers.
  static std::uint32_t NewSeed();

  /// A number from 0 to `count` - 1.
  int Below(int count) { return Range(0, count); }

  /// A number from `min` up to but without `max`. An empty range gives `min`.
  int Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(_generator() % static_cast<std::uint32_t>(max - min));
  }

  /// One entry of a list that is not empty.
  template <typename T>
  const T& Pick(const std::vector<T>& list) {
    return list[Below(std::ssize(list))];
  }

  /// The same entries in random order.
  template <typename T>
  std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const T& entry : list) sorted.insert(sorted.begin() + Below(std::ssize(sorted) + 1), entry);
    return sorted;
  }

 private:
  std::mt19937 _generator;
};
