/*
 * Turns the heart bank into JSON text and back, for the current form and for an older one. Both
 * readers share ReadList and differ in how they read one entry. A bank is read whole or not at
 * all: one malformed entry throws, and the result is none.
 */
#include "economy/lives/HeartBankFormat.h"

#include "platform/OutsideJson.h"

using platform::Json;

namespace {

constexpr const char* TYPE = "Type";
constexpr const char* SOURCE_NAME = "SourceName";

/// A kind that this version does not know is still a life.
FreeHeartType ReadType(const Json& number) {
  const auto value = number.get<double>();
  // The range is checked on the double, since casting one that does not fit an int is undefined.
  // So 3 becomes LevelChest, and 7 becomes Free.
  const bool isKnown = value >= 0 && value <= static_cast<int>(FreeHeartType::Team);
  return isKnown ? static_cast<FreeHeartType>(static_cast<int>(value)) : FreeHeartType::Free;
}

FreeHeart ReadLife(const Json& entry) {
  // A missing Type throws here, while a missing or null name is accepted below.
  FreeHeart life{ReadType(entry.at(TYPE)), std::nullopt};
  const auto name = entry.find(SOURCE_NAME);
  if (name != entry.end() && !name->is_null()) life.SourceName = name->get<std::string>();
  return life;
}

std::optional<std::vector<FreeHeart>> ReadList(std::string_view text, FreeHeart (*readEntry)(const Json&)) {
  try {
    const Json list = platform::ParseOutsideJson(text);
    if (!list.is_array()) return std::nullopt;
    std::vector<FreeHeart> bank;
    for (const Json& entry : list) bank.push_back(readEntry(entry));
    return bank;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string HeartBankFormat::Write(const std::vector<FreeHeart>& bank) {
  // A default Json is null, and an empty bank would be written as that.
  Json list = Json::array();
  for (const FreeHeart& life : bank) {
    list.push_back({{TYPE, life.Type}, {SOURCE_NAME, life.SourceName ? Json(*life.SourceName) : Json()}});
  }
  return platform::ToText(list);
}

std::optional<std::vector<FreeHeart>> HeartBankFormat::Read(std::string_view text) { return ReadList(text, ReadLife); }

std::optional<std::vector<FreeHeart>> HeartBankFormat::ReadOld(std::string_view text) {
  return ReadList(text, [](const Json& type) { return FreeHeart{ReadType(type), std::nullopt}; });
}
