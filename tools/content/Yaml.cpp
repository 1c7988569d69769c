/*
 * Wraps yaml-cpp so that each value carries its key, file and line, and every mistake can be
 * reported with its place. Load gives the root, and Entries and Items hand the file name down to
 * the pieces they return.
 */
#include "tools/content/Yaml.h"

#include "tools/content/Error.h"

namespace content {

Yaml Yaml::Load(const Folders& folders, const fs::path& file) {
  const std::string label = folders.Label(file);
  try {
    return {.Node = YAML::Load(ReadFile(file)), .File = label};
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0, as it does for the marks below.
    throw Error(fmt::format("{}:{}", label, error.mark.line + 1), "{}", error.msg);
  }
}

std::string Yaml::Source() const { return fmt::format("{}:{}", File, Line); }

std::vector<Yaml> Yaml::Entries() const {
  if (!Node.IsMap() && !Node.IsNull()) throw Error(Source(), "expected `key: value` pairs in '{}'", Key);
  std::vector<Yaml> entries;
  for (const auto& pair : Node) entries.push_back({pair.first.Scalar(), pair.second, File, pair.first.Mark().line + 1});
  return entries;
}

std::vector<Yaml> Yaml::Items() const {
  // Lets `style: a` be read like `style: [a]`.
  if (!Node.IsSequence()) return {*this};
  std::vector<Yaml> items;
  // Items keep the key of their list, so that errors can name it.
  for (const YAML::Node& item : Node) items.push_back({Key, item, File, item.Mark().line + 1});
  return items;
}

std::string Yaml::Text() const {
  if (!Node.IsScalar()) throw Error(Source(), "'{}' must be a text; quote it if it starts with {{, [ or #", Key);
  return Node.Scalar();
}

double Yaml::Number() const {
  double number = 0;
  if (!YAML::convert<double>::decode(Node, number)) throw Error(Source(), "'{}' must be a number", Key);
  return number;
}

void CheckAssetKey(const std::string& key, const std::string& source) {
  // A leading slash would make the path absolute and drop the output folder when the two are
  // joined. ".." is refused anywhere, even in "a..b".
  if (key.empty() || key.starts_with('/') || key.ends_with('/') || key.find("..") != std::string::npos) {
    throw Error(source, "'{}' cannot be an asset key", key);
  }
}

}  // namespace content
