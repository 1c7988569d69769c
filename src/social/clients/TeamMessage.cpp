/*
 * Builds feed entries from JSON. `ReadEntry` fills the fields that both kinds of entry have, then
 * hands the "content" object to the converter of the kind at hand. A standard exception from any
 * of these steps leaves as one `invalid_argument` that carries the JSON and the type.
 */
#include "social/clients/TeamMessage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/JsonUtils.h"
#include "engine/base/Handle.h"
#include "social/clients/JsonFields.h"

using namespace JsonFields;

namespace {

void TeamLiveRequestConverter(const nlohmann::json& content, TeamLifeRequest& request) {
  request.RequestItem = static_cast<TeamMessageRequestItem>(AsEnumValue(Member(content, "itemType"), {"life"}));
  // Read as 16 bits although the field is an `int`, so a count of 40000 throws instead of getting
  // through.
  request.NeedCount = As<int16_t>(Member(content, "needCount"));
  Read(content, "helpedBy", request.HelpedBy);
}

void TeamLogConverter(const nlohmann::json& content, TeamLog& log) {
  log.Code = static_cast<LogCode>(As<int>(Member(content, "code")));
  Read(content, "name", log.Name);
}

template <class Entry>
std::shared_ptr<Entry> ReadEntry(const nlohmann::json& json, void (*convertContent)(const nlohmann::json&, Entry&)) {
  try {
    auto entry = std::make_shared<Entry>();
    // `at` throws when the member is missing, so an entry must have its date and author. The
    // content goes through `Member` instead: when it is absent or null, the entry keeps its
    // default values.
    entry->CreateAt = AsDate(json.at("createdAt"));
    entry->Operator = As<TeamMember>(json.at("operator"));
    if (const nlohmann::json& content = Member(json, "content"); !content.is_null()) convertContent(content, *entry);
    return entry;
  } catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("Error convert value {0} to type {1}, {2}", JsonUtils::Serialize(json),
                                            engine::ClassName(typeid(Entry)), error.what()));
  }
}

}  // namespace

bool TeamLifeRequest::IsHelpedBy(const std::string& memberId) const {
  return std::ranges::find(HelpedBy, memberId) != HelpedBy.end();
}

void from_json(const nlohmann::json& json, LifeRequestRef& request) {
  request = ReadEntry(json, TeamLiveRequestConverter);
}

void from_json(const nlohmann::json& json, TeamLogRef& log) { log = ReadEntry(json, TeamLogConverter); }
