/*
 * Numbers layers by their place in a list of names that only grows, so a number never changes
 * during a run.
 */
#include "engine/render/Layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int Layers::Named(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
  // Once 32 names exist, a new one would get index 32, which has no bit in the mask.
  if (index == std::numeric_limits<LayerMask>::digits) throw std::length_error("There are too many layers");
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

}  // namespace engine
