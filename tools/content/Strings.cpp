/*
 * Turns the YAML texts under strings into one JSON file per language, with tables as objects of
 * key and text. BuildStrings finds the languages from the first folder of each path, reads English
 * once, and then reads, checks and writes the languages in parallel. English is read before that
 * because every other language is compared with it.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"
#include "tools/content/Steps.h"
#include "tools/content/Yaml.h"

namespace content {
namespace {

constexpr std::string_view ENGLISH = "en";

struct Text {
  std::string Value;
  std::string Source;
};

/// Texts by table and key.
using Language = std::map<std::pair<std::string, std::string>, Text>;

Language ReadLanguage(const Folders& folders, const std::string& code) {
  Language language;
  for (const fs::path& file : ListFiles(folders.Source / "strings" / code, ".yaml")) {
    for (const Yaml& table : Yaml::Load(folders, file).Entries()) {
      for (const Yaml& entry : table.Entries()) {
        const auto [first, added] = language.try_emplace({table.Key, entry.Key}, Text{entry.Text(), entry.Source()});
        // A table may be spread over several files of a language, but each of its keys may be
        // given only once among them.
        if (!added) throw Error(entry.Source(), "'{}' is already given at {}", entry.Key, first->second.Source);
      }
    }
  }
  return language;
}

// Gives a set, so a translation may reorder or repeat them: "{0} of {1}" and "{1}: {0}" both give
// "{0}" and "{1}".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open) + '}');
  }
  return found;
}

// Walks the translation and not English, so a text that is not translated yet is no error, while a
// key unknown to English is.
void CheckTranslation(const Language& translation, const Language& english) {
  for (const auto& [name, text] : translation) {
    const auto original = english.find(name);
    if (original == english.end()) throw Error(text.Source, "English has no '{}' in '{}'", name.second, name.first);
    if (Placeholders(text.Value) != Placeholders(original->second.Value)) {
      throw Error(text.Source, "the placeholders differ from those of \"{}\"", original->second.Value);
    }
  }
}

}  // namespace

void BuildStrings(const Folders& folders) {
  const fs::path root = folders.Source / "strings";
  std::vector<std::string> codes;
  for (const fs::path& file : ListFiles(root, ".yaml")) {
    const std::string code = *file.lexically_relative(root).begin();
    // Looks only at the last code, which is enough as long as the files of one language follow
    // each other in the list.
    if (codes.empty() || codes.back() != code) codes.push_back(code);
  }
  const Language english = ReadLanguage(folders, std::string(ENGLISH));
  OutputFolder output(folders.Output / "strings");
  ParallelFor(codes.size(), [&](size_t i) {
    const Language language = codes[i] == ENGLISH ? english : ReadLanguage(folders, codes[i]);
    CheckTranslation(language, english);
    nlohmann::json tables = nlohmann::json::object();
    for (const auto& [name, text] : language) tables[name.first][name.second] = text.Value;
    output.Write(codes[i] + ".json", tables.dump());
  });
  output.RemoveOthers();
}

}  // namespace content
