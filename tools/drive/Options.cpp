/*
 * Builds a run's options from two sources, the program's arguments and the first line of the
 * script that they name. Override parses the arguments over a given set of options, while
 * OptionsOfScript parses the script's line over the defaults. Parse joins the two, and the
 * arguments win.
 */
#include "drive/Options.h"

#include <fstream>

#include <CLI/CLI.hpp>

namespace drive {
namespace {

void Describe(CLI::App& commandLine, Options& options) {
  // Has to come before the options are added, since each takes over these defaults when it is
  // created. With take_last, an option given twice keeps its last value instead of being an error.
  commandLine.option_defaults()->always_capture_default()->take_last();
  commandLine.add_option("--home", options.Home, "Folder for all stored state (default: a temporary one)")
      ->type_name("DIR");
  commandLine.add_option("--seed", options.Seed, "Seed of the random numbers")->type_name("N");
  commandLine.add_option("--size", options.Size, "Size of the screen in pixels")->type_name("WxH");
  commandLine.add_option("--now", options.Now, "Local date and time at the start");
  commandLine.add_option("--zone", options.Zone, "Time zone, such as Asia/Tokyo");
  commandLine.add_option("--language", options.Language, "The system's language");
  commandLine.add_option("--server", options.Server, "Game server (default: the local one)")->type_name("URL|off");
  commandLine.add_flag("--social", options.Social, "Switch on teams and leaderboards");
  commandLine.add_flag("--threads", options.Threads, "Save and speak HTTP on real threads, as the window does");
  commandLine.add_option("--content", options.Content, "Folder of the built content")->type_name("DIR");
  commandLine.add_option("SCRIPT", options.Script, "The commands, one a line (default: standard input)");
}

/// What the script's first line asks for.
Options OptionsOfScript(const std::string& script) {
  constexpr std::string_view MARK = "# options:";
  Options options;
  std::string line;
  // Without a script file the line stays empty and the defaults stand. Standard input is left
  // unread.
  if (std::filesystem::is_regular_file(script)) std::getline(std::ifstream(script), line);
  if (line.starts_with(MARK)) {
    CLI::App commandLine;
    Describe(commandLine, options);
    commandLine.parse(line.substr(MARK.size()));
  }
  return options;
}

std::optional<Options> Override(Options options, int count, char** arguments) {
  CLI::App commandLine("Plays Zandorell from a script, without a window.", "zandorell-drive");
  Describe(commandLine, options);
  try {
    commandLine.parse(count, arguments);
    return options;
  } catch (const CLI::Success& help) {
    commandLine.exit(help);
    return {};
  }
}

}  // namespace

std::optional<Options> Options::Parse(int count, char** arguments) {
  const std::optional<Options> given = Override({}, count, arguments);
  // The first pass serves to find the script; the second changes only what the arguments name.
  // With "--seed 7 --language de" in the script and "--seed 9" as arguments, Seed is 9 and
  // Language is "de".
  return given ? Override(OptionsOfScript(given->Script), count, arguments) : given;
}

}  // namespace drive
