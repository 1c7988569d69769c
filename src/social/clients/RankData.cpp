/*
 * Builds a new shared record for each row of the two boards; members that are absent from the JSON
 * take their type's empty value.
 */
#include "social/clients/RankData.h"

#include "social/clients/JsonFields.h"

using JsonFields::Read;

void from_json(const nlohmann::json& json, UserRankRef& row) {
  row = std::make_shared<UserRankData>();
  Read(json, "id", row->Id);
  Read(json, "name", row->Name);
  Read(json, "avatar", row->Avatar);
  Read(json, "score", row->Score);
  Read(json, "rank", row->Rank);
}

void from_json(const nlohmann::json& json, TeamRankRef& row) {
  row = std::make_shared<TeamRankData>();
  // Naming the base type picks the `TeamInfo` converter, which fills the inherited fields.
  json.get_to<TeamInfo>(*row);
  Read(json, "rank", row->Rank);
}
