/*
 * Runs the content steps side by side and skips those whose stamp in the cache still matches.
 * BuildAll hands each row of its table to RunIfStale, which compares BuilderDigest, the step's
 * sources and its number of output files with what the last successful run stored. The steps get
 * nothing but the folders, so one that fails stops none of the others; its message joins the
 * returned list.
 */
#include "tools/content/Steps.h"

#include <nlohmann/json.hpp>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"

namespace content {
namespace {

// The first input also names the stamp file, so no two steps may begin with the same one.
struct Step {
  std::vector<std::string> Inputs;
  std::string Output;
  void (*Run)(const Folders&);
};

/// Differs when a source of the step was added, removed or changed.
std::string Stamp(const Folders& folders, const Step& step) {
  std::string state = BuilderDigest();
  for (const std::string& input : step.Inputs) {
    for (const fs::path& file : ListFiles(folders.Source / input)) state += file.string() + Digest(ReadFile(file));
  }
  return Digest(state);
}

void RunIfStale(const Folders& folders, const Step& step) {
  const fs::path stampFile = folders.Cache / (step.Inputs.front() + ".stamp");
  const std::string sources = Stamp(folders, step);
  const auto stamp = [&] { return fmt::format("{} {}", sources, ListFiles(folders.Output / step.Output).size()); };
  if (fs::exists(stampFile) && ReadFile(stampFile) == stamp()) return;
  // Must come before the run: if it fails halfway and the sources are then put back, the old stamp
  // could match again and hide half-written output.
  fs::remove(stampFile);
  step.Run(folders);
  // The digest dates from before the run, so a source edited meanwhile leaves the step stale. The
  // output files are counted afresh here.
  WriteFile(stampFile, stamp());
}

/// A bundle's assets are built with all the others. Its file only says that it exists.
void CopyBundles(const Folders& folders) {
  OutputFolder output(folders.Output / "files/AssetBundles");
  for (const fs::path& file : ListFiles(folders.Source / "bundles", ".bundle"))
    output.Write(file.filename(), ReadFile(file));
  output.RemoveOthers();
}

}  // namespace

void CopyConfig(const Folders& folders) {
  OutputFolder output(folders.Output / "files/ConfigJson");
  for (const fs::path& file : ListFiles(folders.Source / "config", ".json")) {
    const std::string text = ReadFile(file);
    try {
      std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
      const auto line = std::ranges::count(text.substr(0, error.byte - 1), '\n') + 1;
      throw Error(fmt::format("{}:{}", folders.Label(file), line), "{}", error.what());
    }
    // Parsing only checks the text, which is written as it stands; "a/b.json" becomes "a/b".
    output.Write(file.lexically_relative(folders.Source / "config").replace_extension(), text);
  }
  output.RemoveOthers();
}

std::vector<std::string> BuildAll(const Folders& folders) {
  const std::vector<Step> steps = {
      {{"art", "templates/styles"}, "sprites", BuildSprites},
      {{"templates"}, "templates", BuildTemplates},
      {{"sounds"}, "sounds", BuildSounds},
      {{"strings"}, "strings", BuildStrings},
      {{"config"}, "files/ConfigJson", CopyConfig},
      {{"bundles"}, "files/AssetBundles", CopyBundles},
  };
  // Made here, so that the steps do not race to make them.
  fs::create_directories(folders.Output);
  fs::create_directories(folders.Cache);
  std::vector<std::string> errors(steps.size());
  ParallelFor(steps.size(), [&](size_t i) {
    try {
      RunIfStale(folders, steps[i]);
    } catch (const std::exception& error) {
      // Each round writes only its own slot, so the list needs no lock.
      errors[i] = error.what();
    }
  });
  std::erase(errors, "");
  return errors;
}

}  // namespace content
