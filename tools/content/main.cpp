/*
 * Reads the command line, builds the content and then draws the pictures that were asked for.
 * CLI11 fills the folders, which are handed to each step. Errors from the build are printed one to
 * a line and end the run before a picture is drawn.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/content/Steps.h"
#include "tools/content/art/ContactSheet.h"
#include "tools/content/art/Icon.h"

int main(int argc, char** argv) {
  content::Folders folders;
  std::string subject;
  content::fs::path sheet;
  content::fs::path icon;
  CLI::App app("Builds Zandorell's templates, sprites, sounds and strings.");
  app.add_option("source", folders.Source, "The content folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", folders.Output, "Where the built content goes")->required();
  app.add_option("cache", folders.Cache, "Where the builder keeps its notes")->required();
  app.add_option("--sheet", sheet, "Also draw a contact sheet of sprites into this PNG file");
  app.add_option("--icon", icon, "Also draw one sprite into this PNG file");
  // With both --sheet and --icon, this one value serves as the sheet's pattern and the icon's key.
  app.add_option("--of", subject, "The icon's key; for a sheet, a pattern that its sprites' keys or files match");
  // The macro returns from main by itself on bad arguments and after --help.
  CLI11_PARSE(app, argc, argv);

  try {
    const std::vector<std::string> errors = content::BuildAll(folders);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    if (!errors.empty()) return EXIT_FAILURE;
    if (!sheet.empty()) content::DrawContactSheet(folders, subject, sheet);
    if (!icon.empty()) content::DrawIcon(folders, subject, icon);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
