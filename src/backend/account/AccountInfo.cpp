/*
 * Reads an account from a JSON user object and writes one as JSON text. Reading is lenient: a
 * missing or mistyped member gets a default, and only a value that is not an object yields no
 * account.
 */
#include "backend/account/AccountInfo.h"

#include <strings.h>

#include "backend/data/ObjectNumberExtension.h"
#include "platform/Json.h"

namespace {

nlohmann::json Member(const nlohmann::json& object, const char* name) {
  for (const auto& [key, value] : object.items()) {
    // Letter case is ignored, so "id" and "ID" both serve for "Id". The first match wins.
    if (strcasecmp(key.c_str(), name) == 0) return value;
  }
  return nullptr;
}

std::string TextMember(const nlohmann::json& object, const char* name) {
  const nlohmann::json value = Member(object, name);
  return value.is_string() ? value.get<std::string>() : "";
}

int64_t IntegerMember(const nlohmann::json& object, const char* name) {
  return ObjectNumberExtension::AsLongNumber(Member(object, name)).value_or(0);
}

}  // namespace

std::optional<AccountInfo> AccountInfo::FromJson(const nlohmann::json& user) {
  if (!user.is_object()) return std::nullopt;
  AccountInfo info{IntegerMember(user, "Id"), TextMember(user, "Token"), TextMember(user, "Name"),
                   TextMember(user, "Avatar")};
  const int64_t type = IntegerMember(user, "Type");
  // The range is checked before the cast; a type outside it leaves the field's default in place.
  if (type >= 0 && type <= static_cast<int>(AccountType::APPLE)) info.Type = static_cast<AccountType>(type);
  return info;
}

// An empty name is written as null, which TextMember reads back as an empty string.
std::string AccountInfo::ToText() const {
  return platform::ToText({{"Id", Id},
                           {"Token", Token},
                           {"Name", Name.empty() ? platform::Json() : platform::Json(Name)},
                           {"Avatar", Avatar},
                           {"Type", Type}});
}
