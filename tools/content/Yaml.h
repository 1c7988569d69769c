#pragma once

#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "tools/content/Files.h"

namespace content {

/// A piece of a YAML file that knows where it stands, so that it can be blamed.
struct Yaml {
  /// The key under which it is written, if it is in a mapping.
  std::string Key;
  YAML::Node Node;
  std::string File;
  int Line = 1;

  static Yaml Load(const Folders& folders, const fs::path& file);

  std::string Source() const;
  /// The entries of a mapping, in order. Nothing counts as an empty mapping.
  std::vector<Yaml> Entries() const;
  /// The items of a list. Any other value counts as a list of one.
  std::vector<Yaml> Items() const;
  std::string Text() const;
  double Number() const;
};

/// Fails unless the key can be the name of a file inside the output folder.
void CheckAssetKey(const std::string& key, const std::string& source);

}  // namespace content
