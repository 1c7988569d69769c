#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

/// The names that a formula can use. All values are texts, read as numbers or colours where one is needed.
struct Scope {
  const Scope* Outer = nullptr;
  std::map<std::string, std::string> Values;

  const std::string* Find(const std::string& name) const;
};

/// The gradients, clips and filters that the formulas of one sprite have asked for.
class Definitions {
 public:
  /// Adds an element, unless it has it already, and gives the "url(#id)" for it. `rest` follows the element's id.
  std::string Add(const std::string& element, const std::string& rest);
  const std::string& Svg() const { return _svg; }

 private:
  std::map<std::string, std::string> _urls;
  std::string _svg;
};

/// Replaces each `{formula}` in the text by its value. Throws std::invalid_argument.
std::string Substitute(const std::string& text, const Scope& scope, Definitions& definitions);

/// Calls one of the functions that formulas have. Throws std::invalid_argument.
std::string CallFunction(const std::string& name, const std::vector<std::string>& arguments, Definitions& definitions);

double ToNumber(const std::string& text);
std::string FromNumber(double number);
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace content
