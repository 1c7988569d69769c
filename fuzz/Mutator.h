#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace fuzz {

/// Changes inputs so that most stay well-formed. Random bytes would seldom get past the JSON parser, and a whole game
/// runs too slowly to wait for that.
class Mutator {
 public:
  using ByteMutator = std::function<std::string(std::string_view)>;
  /// How many words of a line stay as they are; nothing for a line that must not change.
  using FixedWords = std::function<std::optional<int>(std::string_view line)>;

  Mutator(uint32_t seed, ByteMutator bytes) : Bytes(std::move(bytes)), _random(seed) {}

  /// The fuzzer's own mutations, with its dictionary.
  const ByteMutator Bytes;

  /// Changes one value if the text is JSON or a list of numbers, and otherwise some bytes.
  std::string Text(std::string_view text);
  /// Changes the ends of a few lines, and now and then repeats one elsewhere.
  std::string Lines(std::string_view input, const FixedWords& fixedWords);

  bool OneIn(size_t cases) { return Below(cases) == 0; }

 private:
  using Json = platform::Json;

  size_t Below(size_t end) { return _random() % end; }
  template <typename List>
  auto Pick(const List& list) {
    return list[Below(std::size(list))];
  }

  std::string Line(std::string_view line, int fixedWords);
  void Change(Json& value, const std::vector<Json*>& others);
  void ChangeContainer(Json& container);
  Json OddNumber(const Json& number);
  std::string OddText(const std::string& text);
  std::string WithOddNumber(std::string_view text);

  std::minstd_rand _random;
};

}  // namespace fuzz
