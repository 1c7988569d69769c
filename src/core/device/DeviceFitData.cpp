/*
 * Turns the remote JSON list into entries and picks the fixes for one device. Parse is strict
 * about the list's shape, and FixesFor stops at the first entry that matches.
 */
#include "core/device/DeviceFitData.h"

#include <algorithm>
#include <cctype>

#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "core/utils/TextUtils.h"

using nlohmann::json;

DeviceFitData DeviceFitData::Parse(std::string_view text) {
  const json root = JsonUtils::Parse(text).value_or(json::object());
  DeviceFitData data;
  for (const json& entry : DictionaryExtension::Get<json::array_t>(root, "DIS").value_or(json::array_t())) {
    // One malformed entry discards the whole list, not just itself.
    if (!entry.is_object()) return {};
    const auto member = [&](const char* name) -> std::optional<std::string> {
      return entry.contains(name) ? DictionaryExtension::GetConvertedValueType<std::string>(entry, name) : "";
    };
    const std::optional<std::string> model = member("DM"), fixes = member("DFC");
    if (!model) return {};
    // Fixes that cannot be read as text leave the entry in place with none, so it can still match
    // and hide later entries.
    data.DeviceInfos.push_back({*model, fixes.value_or("")});
  }
  return data;
}

std::vector<DeviceFitType> DeviceFitData::FixesFor(std::string_view deviceName) const {
  const auto match = std::ranges::find_if(DeviceInfos, [&](const DeviceInfo& info) {
    std::string model = info.Model;
    // Only the model is lowered, so deviceName must come in lower case. "SM-A10" matches "samsung
    // sm-a105f", so a longer model has to stand before a shorter one that it contains. The
    // unsigned char keeps tolower defined for bytes above 127.
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::tolower(c); });
    return deviceName.find(model) != std::string_view::npos;
  });
  std::vector<DeviceFitType> fixes;
  if (match == DeviceInfos.end()) return fixes;
  // "1,2" gives HideBanner and LowFPS. An unknown number is kept but equals neither.
  for (const int number : TextUtils::ParseInts(match->FitContent)) fixes.push_back(static_cast<DeviceFitType>(number));
  return fixes;
}
