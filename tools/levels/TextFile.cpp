/*
 * Splits a design file into lines of words and turns single words into range-checked numbers. Each
 * kept line carries its file and number, so a fault found later can still name its place.
 */
#include "tools/levels/TextFile.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace levels {

int Line::Number(const std::string& word, const std::string& meaning, int min, int max) const {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end test refuses trailing text: "12x" parses as 12 but stops before the x.
  if (error == std::errc() && end == word.data() + word.size() && value >= min && value <= max) return value;
  throw Fault(min == max ? fmt::format("{} must be {}", meaning, min)
                         : fmt::format("{} must be from {} to {}", meaning, min, max));
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw std::runtime_error("Cannot read " + file.string());
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    std::istringstream words(text.substr(0, text.find('#')));
    Line line{fmt::format("{}:{}", file.string(), number), {std::istream_iterator<std::string>(words), {}}};
    // Blank and comment-only lines are dropped but still counted, so numbers match the file.
    if (!line.Words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace levels
