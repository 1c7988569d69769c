// Fails the build when the code and the content disagree: a template with an unknown component, field or key, or a
// key that the code names and the content lacks.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/assets/ResourceUtils.h"
#include "core/audio/AudioEffects.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

/// The keys of all the English tables.
std::set<std::string> TextKeys() {
  std::set<std::string> keys;
  for (const auto& table : nlohmann::json::parse(Assets::ReadBuilt("strings/en.json").value())) {
    // The table's name is dropped, so a key counts as present whichever table holds it.
    for (const auto& entry : table.items()) keys.insert(entry.key());
  }
  return keys;
}

/// The texts in double quotes on a line of code, up to its comment.
std::vector<std::string> LiteralsIn(const std::string& line) {
  std::vector<std::string> literals;
  // Two slashes within a text, as in a web address, do not end the scan, because the inner loop
  // has passed them by then.
  for (size_t i = 0; i < line.size() && line.compare(i, 2, "//") != 0; ++i) {
    // A quote right after an apostrophe is a character constant and opens no text.
    if (line[i] != '"' || (i > 0 && line[i - 1] == '\'')) continue;
    // The inner loop ends on the closing quote, which the outer loop then steps over, so that it
    // opens no new text. A backslash takes the next character with it, so an escaped quote does
    // not close the text; escapes stay as written.
    const size_t start = ++i;
    while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
    literals.push_back(line.substr(start, i - start));
  }
  return literals;
}

// A key with a placeholder, such as "Look/{}.png", is completed at run time and cannot be looked
// up here.
bool IsPattern(std::string_view key) { return key.find('{') != std::string_view::npos; }

bool IsPictureKey(std::string_view key) { return key.ends_with(".png") || key.ends_with(".psd"); }

/// Such as "Main/Prefabs/UI/Fail/FailPanel" or "Look/Coin.png".
bool LooksLikeAssetKey(const std::string& text) {
  // The slash must be found first, or front() would be called on an empty text. The capital leaves
  // out included headers such as "engine/audio/Sound.h".
  const bool isWhole = text.find('/') != std::string::npos && std::isupper(text.front()) && !text.ends_with('/');
  return isWhole && (IsPictureKey(text) || text.ends_with(".prefab") || text.find("/Prefabs/") != std::string::npos);
}

/// Such as "Toast-Load". The names of HTTP headers have the same form.
bool LooksLikeTextKey(const std::string& text) {
  // isalnum() is undefined for most negative values, which a plain char can have, hence the
  // unsigned parameter.
  const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
  const bool isHeader = text.starts_with("X-") || text.starts_with("Accept-") || text.starts_with("Content-");
  // "Toast-Load" passes, while "Toast-" fails on its last character and "Top-5" on its length.
  return text.find('-') != std::string::npos && text.size() > 5 && std::isupper(text[0]) && !isHeader &&
         std::isalnum(text.back()) && std::ranges::all_of(text, isKeyLetter);
}

void CheckAsset(const std::string& place, const std::string& key) {
  if (IsPattern(key) || (IsPictureKey(key) ? Sprite::Load(key) != nullptr : Templates::Exists(key))) return;
  Problems::Report(fmt::format("{}: the content has no \"{}\"", place, key));
}

void CheckSource(const fs::path& file, const std::set<std::string>& textKeys) {
  std::ifstream source(file);
  int number = 0;
  for (std::string line; std::getline(source, line);) {
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    for (const std::string& literal : LiteralsIn(line)) {
      if (LooksLikeAssetKey(literal)) CheckAsset(place, literal);
      if (LooksLikeTextKey(literal) && !textKeys.contains(literal)) {
        Problems::Report(fmt::format("{}: no string table has \"{}\"", place, literal));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zandorell-check SOURCE_FOLDER BUILT_CONTENT_FOLDER\n";
    return EXIT_FAILURE;
  }
  // Comes first, as the checks below read the built content.
  Assets::SetRoot(argv[2]);
  Guarded("zandorell-check", [&] {
    for (const std::string& key : Templates::Keys()) Templates::Check(key);
    for (const char* key : ResourceUtils::All()) {
      // Keys of the usual form are left to the scan below, which gives their file and line; the
      // rest would not be recognised there.
      if (!LooksLikeAssetKey(key)) CheckAsset("ResourceUtils", key);
    }
    for (const std::string name : AudioEffects::All()) {
      if (!Sound::Load("Base/Audio/" + name)) Problems::Report("AudioEffects: the content has no \"" + name + "\"");
    }
    const std::set<std::string> textKeys = TextKeys();
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") CheckSource(entry, textKeys);
    }
  });
  // A problem is reported without ending the checks, so the exit code is decided here from the
  // whole list.
  return Problems::All().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
