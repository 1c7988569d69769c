/*
 * Wraps the native bridge's device name and the opening of addresses, which must pass a check of
 * their scheme first.
 */
#include "core/device/DeviceUtils.h"

#include <algorithm>
#include <array>

#include <strings.h>

#include "engine/base/Log.h"
#include "platform/Application.h"
#include "platform/NativeBridge.h"

namespace {

bool HasAllowedScheme(std::string_view url) {
  constexpr std::array<std::string_view, 3> PREFIXES = {"http://", "https://", "market://"};
  return std::ranges::any_of(PREFIXES, [&](std::string_view prefix) {
    return url.size() > prefix.size() && strncasecmp(url.data(), prefix.data(), prefix.size()) == 0;
  });
}

}  // namespace

std::string DeviceUtils::GetDeviceName() { return platform::Native().Call<std::string>(CALL_BRIDGE, "getDeviceName"); }

void DeviceUtils::OpenUrl(std::string_view url) {
  if (HasAllowedScheme(url)) {
    platform::App().OpenUrl(url);
  } else {
    engine::Log::Warning("Ignored an address that is not http, https or market: {}", url);
  }
}
