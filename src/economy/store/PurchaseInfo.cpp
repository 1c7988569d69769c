/*
 * Parses the message once and picks two texts out of it. A missing product voids the whole
 * message, while a missing environment only leaves `iapEnv` empty.
 */
#include "economy/store/PurchaseInfo.h"

#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"

std::optional<PurchaseInfo> PurchaseInfo::Read(std::string_view json) {
  const auto message = JsonUtils::Parse(json);
  if (!message) return std::nullopt;
  const auto text = [&](const char* key) { return DictionaryExtension::Get<std::string>(*message, key).value_or(""); };
  if (text("pId").empty()) return std::nullopt;
  return PurchaseInfo{text("pId"), text("iapEnv")};
}
