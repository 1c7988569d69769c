#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content/Yaml.h"

namespace content {

using Json = nlohmann::ordered_json;

/// The named values and named sets of fields in templates/styles.
class Styles {
 public:
  explicit Styles(const Folders& folders);

  /// The JSON form of a YAML value, with every `$name` replaced.
  Json Resolve(const Yaml& value) const;

  /// Merges a component's styles, and then its own fields, into `fields`.
  void MergeFields(const Yaml& component, Json& fields) const;

  const std::map<std::string, Json>& Values() const { return _values; }

 private:
  std::map<std::string, Json> _values;
  std::map<std::string, Yaml> _styles;

  void MergeFields(const Yaml& component, Json& fields, int depth) const;
};

/// Sets `target[key]`. Mappings merge, null removes, and anything else replaces.
void MergeValue(Json& target, const std::string& key, const Json& value);

}  // namespace content
