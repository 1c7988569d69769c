/*
 * Works out where the game's files belong and describes the machine and its language. It reads
 * environment variables, uname, sysconf and the program's own path under /proc, and returns plain
 * values.
 */
#include "platform/desktop/Desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path XdgFolder(const char* variable, const char* underHome) {
  // The standard has a relative path ignored.
  fs::path base = Environment(variable);
  // An unset variable gives an empty path, which is not absolute either. With HOME=/home/player
  // and no XDG_DATA_HOME, the data folder is /home/player/.local/share/zandorell.
  if (!base.is_absolute()) base = fs::path(Environment("HOME")) / underHome;
  if (!base.is_absolute()) throw std::runtime_error("HOME is not set. Name a folder for the game's files with --home.");
  return base / "zandorell";
}

}  // namespace

Folders Folders::OfUser() {
  return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"),
          XdgFolder("XDG_CONFIG_HOME", ".config")};
}

Folders Folders::Inside(const fs::path& home) { return {home, home / "cache", home}; }

void SetLocale(DeviceProfile& device, std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR", with the region "BR". Of a list such as
  // "de:en" only the first entry counts.
  std::string tag(locale.substr(0, locale.find_first_of(".@:")));
  std::ranges::replace(tag, '_', '-');
  if (tag.empty() || tag == "C" || tag == "POSIX") tag = "en";
  device.Language = tag;
  const std::string last = tag.substr(tag.rfind('-') + 1);
  const auto isCapital = [](unsigned char c) { return std::isupper(c) != 0; };
  // Without a hyphen, rfind gives npos and npos + 1 is 0, so `last` is the whole tag and no
  // region. The old region then stays: LANG=pt_BR with LANGUAGE=de ends as "de" and "BR".
  if (last != tag && last.size() == 2 && std::ranges::all_of(last, isCapital)) device.Region = last;
}

DeviceProfile DescribeThisMachine() {
  DeviceProfile device;
  device.Region.clear();
  // From the weakest to the strongest, as gettext reads them.
  for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL", "LANGUAGE"}) {
    if (const std::string locale = Environment(variable); !locale.empty()) SetLocale(device, locale);
  }
  if (utsname system; uname(&system) == 0)
    device.OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
  // Bytes to megabytes: 2097152 pages of 4096 bytes, shifted right by 20 bits, give 8192.
  device.MemoryMegabytes = static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
  return device;
}

fs::path FindContent(const fs::path& chosen) {
  // By default the program's own folder is left for its parent: /opt/game/bin/program leads to
  // /opt/game/share/zandorell.
  fs::path folder =
      chosen.empty() ? fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/zandorell" : chosen;
  if (!fs::is_directory(folder)) {
    throw std::runtime_error(fmt::format("The content folder {} is missing. `./run build` makes it.", folder.string()));
  }
  return folder;
}

}  // namespace platform
