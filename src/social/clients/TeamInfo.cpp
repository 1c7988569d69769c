/*
 * Converts team and member JSON into records, and merges a fresh team into one already held. The
 * overloads for shared pointers allocate a new object and fill it through the plain ones.
 */
#include "social/clients/TeamInfo.h"

#include <fmt/format.h>

#include "social/clients/JsonFields.h"

using namespace JsonFields;

// The assignment changes this object in place, so holders of the shared pointer see the new
// values. With team 7 held, a copy of team 7 keeps the member list, while a copy of team 8 empties
// it.
void TeamInfo::Update(const TeamInfo& other) {
  TeamInfo merged = other;
  merged.Members = other.Id == Id ? Members : MemberList();
  merged.LastGetMembersTime = LastGetMembersTime;
  *this = std::move(merged);
}

std::string TeamInfo::CapacityText() const { return fmt::format("{0}/{1}", MemberCount, Capacity); }

void from_json(const nlohmann::json& json, TeamMemberRole& role) {
  // A text's position is its enum value, so "leader" gives 1; the order must match
  // `TeamMemberRole`.
  role = static_cast<TeamMemberRole>(AsEnumValue(json, {"visitor", "leader", "member"}));
}

void from_json(const nlohmann::json& json, TeamMember& member) {
  Read(json, "memberId", member.Id);
  Read(json, "name", member.Name);
  Read(json, "avatar", member.Avatar);
  Read(json, "level", member.Level);
  Read(json, "role", member.Role);
  Read(json, "weeklyHelps", member.Helps);
}

void from_json(const nlohmann::json& json, TeamMemberRef& member) {
  member = std::make_shared<TeamMember>(json.get<TeamMember>());
}

void from_json(const nlohmann::json& json, TeamInfo& team) {
  Read(json, "id", team.Id);
  Read(json, "name", team.Name);
  Read(json, "logo", team.Logo);
  Read(json, "requiredLv", team.RequiredLv);
  Read(json, "capacity", team.Capacity);
  Read(json, "score", team.Score);
  Read(json, "level", team.Level);
  Read(json, "weeklyHelps", team.WeeklyHelps);
  Read(json, "memberCount", team.MemberCount);
  // `Read` would demand an integer for this field, whereas the date arrives as text.
  team.CreateAt = AsDate(Member(json, "createdAt"));
}

void from_json(const nlohmann::json& json, TeamRef& team) { team = std::make_shared<TeamInfo>(json.get<TeamInfo>()); }
