#pragma once

#include <filesystem>
#include <string_view>

#include "platform/DeviceProfile.h"

namespace platform {

/// Where the game keeps its files.
struct Folders {
  std::filesystem::path Data;
  std::filesystem::path Cache;
  std::filesystem::path Config;

  /// The user's XDG folders. Throws std::runtime_error if the user has no home.
  static Folders OfUser();
  /// All inside one folder.
  static Folders Inside(const std::filesystem::path& home);

  std::filesystem::path SettingsFile() const { return Config / "settings.json"; }
};

/// Takes language and region from a locale name or a tag: "pt_BR.UTF-8", "zh-TW", "C".
void SetLocale(DeviceProfile& device, std::string_view locale);

/// The machine that this is running on.
DeviceProfile DescribeThisMachine();

/// The built content that belongs to this program. Throws std::runtime_error if `chosen`, or by default
/// ../share/zandorell beside the program, is not a folder.
std::filesystem::path FindContent(const std::filesystem::path& chosen = {});

}  // namespace platform
