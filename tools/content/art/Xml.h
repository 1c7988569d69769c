#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

/// An element of an XML file, or a run of text when it has no name.
struct Xml {
  std::string Name;
  std::string Text;
  std::string Source;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<Xml> Children;

  /// Gives the root element. `file` is the name for messages.
  static Xml Parse(const std::string& text, const std::string& file);
  static std::string Escape(const std::string& text);

  const std::string* Find(const std::string& attribute) const;
};

}  // namespace content
