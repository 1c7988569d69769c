/*
 * Finds the command that a script line begins with in a table filled as Command objects are
 * constructed, and runs it on the rest of the line.
 */
#include "drive/Command.h"

#include <map>

#include <fmt/format.h>

namespace drive {
namespace {

std::map<std::string, const Command*>& Commands() {
  // Created on first use, since commands register during static initialisation, whose order across
  // files is not fixed.
  static std::map<std::string, const Command*> commands;
  return commands;
}

}  // namespace

void Command::Register() const { Commands()[Arguments(_usage).Word()] = this; }

Json Command::Run(Driver& driver, std::string_view line) {
  Arguments in(line);
  const std::string name = in.Word();
  const auto found = Commands().find(name);
  if (found == Commands().end()) throw std::runtime_error(fmt::format("Unknown command \"{}\"", name));
  const Command& command = *found->second;
  try {
    Json answer = command._body(driver, in);
    // Checked within the try so that leftover words bring up the usage too, though the body has
    // already run by then.
    in.End();
    return answer;
  } catch (const UsageError& error) {
    throw std::runtime_error(fmt::format("{}. Usage: {}", error.what(), command._usage));
  }
}

}  // namespace drive
