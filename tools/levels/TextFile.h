#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

/// One line of a design file, split into words.
struct Line {
  /// File and line number, for messages.
  std::string Where;
  std::vector<std::string> Words;

  /// An error that names this line.
  std::runtime_error Fault(const std::string& what) const { return std::runtime_error(Where + ": " + what); }
  /// Throws unless `word` is a whole number from `min` to `max`.
  int Number(const std::string& word, const std::string& meaning, int min, int max) const;
};

/// The lines that say something. A comment runs from '#' to the end of its line.
std::vector<Line> ReadLines(const std::filesystem::path& file);

}  // namespace levels
