#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

/// Random picks from lists, and shuffling.
class ListExtension {
 public:
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }

  /// Throws for an empty list.
  template <class T>
  static const T& RandomPick(const std::vector<T>& list) {
    return list.at(RandomIndex(list.size()));
  }

  /// The probabilities should sum to 1; what they leave over goes to the last item.
  template <class T>
  static const T& RandomPickByProbabilities(const std::vector<T>& list, std::span<const float> probabilities) {
    const float drawn = RandomFraction();
    float upper = 0;
    for (size_t i = 0; i < list.size() && i < probabilities.size(); ++i) {
      upper += probabilities[i];
      if (drawn <= upper) return list[i];
    }
    return list.at(list.size() - 1);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t count = list.size(); count > 1; --count) std::swap(list[RandomIndex(count)], list[count - 1]);
  }

  /// Uniform in 0 to `count` - 1.
  static size_t RandomIndex(size_t count);
  /// Uniform in 0 to 1.
  static float RandomFraction();
};
