/*
 * Plays a script of commands against the game and prints one JSON answer for each. The script
 * comes from standard input, a pipe or a regular file, and only a regular file is cut into several
 * runs at its `restart` lines. Each run gets a driver and goes through Play, which carries on
 * after a failed command and remembers the failure. The exit code tells apart success, failed
 * commands and an exception that reached main.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/Lives.h"

namespace {

constexpr int EXIT_BAD_INPUT = 2;
constexpr std::string_view RESTART = "restart";

/// Answers each command, and says whether all succeeded. `number` is that of the line before the first.
bool Play(drive::Driver& driver, std::istream& script, const std::string& name, int number = 0) {
  bool succeeded = true;
  for (std::string line; ++number, std::getline(script, line);) {
    const std::string_view command = drive::StripComment(line);
    if (command.empty()) continue;
    const drive::Json answer = driver.Answer(command);
    // Flushed at once, because a program at the other end may wait for this answer before it sends
    // more.
    std::cout << platform::ToText(answer) << '\n' << std::flush;
    if (answer["ok"] == true) continue;
    succeeded = false;
    std::cerr << name << ':' << number << ": failed: " << command << '\n';
  }
  return succeeded;
}

/// Each stretch between two `restart` lines is one run of the game.
bool PlayFile(const drive::Options& options) {
  const std::string& name = options.Script;
  std::ifstream file(name);
  // Opening a directory as a stream can succeed on Linux, so that case is asked for separately.
  if (!file || std::filesystem::is_directory(name)) throw std::runtime_error("Cannot read the script " + name);

  if (!std::filesystem::is_regular_file(name)) {
    // Whoever writes to a pipe may wait for each answer before the next command.
    drive::Driver driver(options);
    return Play(driver, file, name);
  }

  drive::Lives lives;
  lives.Next = options;
  bool succeeded = true;
  std::stringstream stretch;
  int start = 0;
  int number = 0;
  for (std::string line; ++number, std::getline(file, line);) {
    if (drive::StripComment(line) != RESTART) {
      // Blank lines and comments are kept too, so that Play's count still matches the lines of the
      // file.
      stretch << line << '\n';
      continue;
    }
    succeeded &= lives.LiveOne([&](drive::Driver& driver) { return Play(driver, stretch, name, start); });
    std::cout << "{\"ok\":true}\n" << std::flush;
    // A fresh stream also drops the end-of-file state that Play left behind, which would make
    // later writes fail.
    stretch = {};
    start = number;
  }
  drive::Driver driver(lives.Next);
  // Play stands before `&&`, so the last stretch is played even if an earlier one failed.
  return Play(driver, stretch, name, start) && succeeded;
}

bool PlayInput(const drive::Options& options) {
  drive::Driver driver(options);
  return Play(driver, std::cin, "input");
}

}  // namespace

int main(int argc, char** argv) try {
  const std::optional<drive::Options> options = drive::Options::Parse(argc, argv);
  if (!options) return EXIT_SUCCESS;
  const bool fromInput = options->Script.empty() || options->Script == "-";
  return (fromInput ? PlayInput(*options) : PlayFile(*options)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "zandorell-drive: " << error.what() << '\n';
  return EXIT_BAD_INPUT;
}
