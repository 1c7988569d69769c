/*
 * Reads the named values and styles, and turns YAML into JSON with them. The constructor resolves
 * each `$name` value at once, but keeps styles as YAML until MergeFields needs them. A value can
 * therefore use only values read before it, while a style can use any value or other style,
 * wherever it is written.
 */
#include "tools/content/Styles.h"

#include <charconv>

#include "tools/content/Error.h"

namespace content {
namespace {

constexpr int MAX_STYLE_DEPTH = 16;

// Succeeds only if the number takes up all of the text, so "12px" stays a text.
template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end;
}

Json PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (int64_t whole = 0; ParseWhole(text, whole)) return whole;
  // Catches fractions, forms like "1e3" and whole numbers too big for 64 bits. "nan" and "inf"
  // would parse too, but JSON has no such numbers, so they stay texts.
  if (double real = 0; ParseWhole(text, real) && std::isfinite(real)) return real;
  return text;
}

}  // namespace

Styles::Styles(const Folders& folders) {
  for (const fs::path& file : ListFiles(folders.Source / "templates/styles", ".yaml")) {
    for (const Yaml& entry : Yaml::Load(folders, file).Entries()) {
      if (entry.Key.starts_with('$')) {
        if (!_values.emplace(entry.Key.substr(1), Resolve(entry)).second) {
          throw Error(entry.Source(), "{} is given twice", entry.Key);
        }
      } else if (const auto [first, added] = _styles.emplace(entry.Key, entry); !added) {
        throw Error(entry.Source(), "style '{}' is already given at {}", entry.Key, first->second.Source());
      }
    }
  }
}

Json Styles::Resolve(const Yaml& value) const {
  if (value.Node.IsNull()) return nullptr;
  if (value.Node.IsSequence()) {
    Json list = Json::array();
    for (const Yaml& item : value.Items()) list.push_back(Resolve(item));
    return list;
  }
  if (value.Node.IsMap()) {
    Json map = Json::object();
    for (const Yaml& entry : value.Entries()) map[entry.Key] = Resolve(entry);
    return map;
  }
  const std::string& text = value.Node.Scalar();
  // yaml-cpp tags quoted scalars "!". Quotes thus keep "5" a text and "$name" unreplaced.
  const bool quoted = value.Node.Tag() == "!";
  if (quoted) return text;
  if (!text.starts_with('$')) return PlainScalar(text);
  const auto named = _values.find(text.substr(1));
  if (named == _values.end()) throw Error(value.Source(), "unknown value {}", text);
  return named->second;
}

void Styles::MergeFields(const Yaml& component, Json& fields) const { MergeFields(component, fields, 0); }

void Styles::MergeFields(const Yaml& component, Json& fields, int depth) const {
  // A loop of styles would never end by itself, so nesting deeper than the limit counts as one.
  if (depth > MAX_STYLE_DEPTH) throw Error(component.Source(), "style '{}' includes itself", component.Key);
  const std::vector<Yaml> entries = component.Entries();
  for (const Yaml& entry : entries) {
    if (entry.Key != "style") continue;
    for (const Yaml& name : entry.Items()) {
      const auto style = _styles.find(name.Text());
      if (style == _styles.end()) throw Error(name.Source(), "unknown style '{}'", name.Text());
      MergeFields(style->second, fields, depth + 1);
    }
  }
  // Own fields need a second pass, so that they win over the styles even when written above
  // `style`.
  for (const Yaml& entry : entries) {
    if (entry.Key != "style") MergeValue(fields, entry.Key, Resolve(entry));
  }
}

// Merging {y: 3} into {x: 1, y: 2} gives {x: 1, y: 3}. Lists are not merged but replaced whole,
// and removing a key that is not there does nothing.
void MergeValue(Json& target, const std::string& key, const Json& value) {
  if (value.is_null()) {
    target.erase(key);
  } else if (value.is_object() && target.contains(key) && target[key].is_object()) {
    for (const auto& item : value.items()) MergeValue(target[key], item.key(), item.value());
  } else {
    target[key] = value;
  }
}

}  // namespace content
