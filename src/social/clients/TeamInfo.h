#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

enum class TeamMemberRole { Visitor = 0, Leader = 1, Member = 2 };

/// One member of a team, and the author of an entry of its feed.
struct TeamMember {
  /// Not the account's id.
  std::string Id;
  std::string Name;
  std::string Avatar;
  int Level = 0;
  TeamMemberRole Role = TeamMemberRole::Visitor;
  /// Lives given this week.
  int Helps = 0;
};

// The client and the screens share these records, so that each sees what the other changes.
using TeamMemberRef = std::shared_ptr<TeamMember>;
using MemberList = std::vector<TeamMemberRef>;

/// One team.
struct TeamInfo {
  /// Takes over the values of a fresh copy. The members are kept unless it is another team.
  void Update(const TeamInfo& other);
  /// Such as "12/30".
  std::string CapacityText() const;

  uint32_t Id = 0;
  std::string Name;
  /// An address. Empty stands for the first built-in logo.
  std::string Logo;
  int RequiredLv = 0;
  int Capacity = 0;
  int Score = 0;
  int Level = 0;
  int WeeklyHelps = 0;
  int MemberCount = 0;
  /// Unix milliseconds.
  int64_t CreateAt = 0;

  /// As last read, and when that was asked for.
  MemberList Members;
  int64_t LastGetMembersTime = 0;
};

using TeamRef = std::shared_ptr<TeamInfo>;
using TeamList = std::vector<TeamRef>;

void from_json(const nlohmann::json& json, TeamMemberRole& role);
void from_json(const nlohmann::json& json, TeamMember& member);
void from_json(const nlohmann::json& json, TeamMemberRef& member);
void from_json(const nlohmann::json& json, TeamInfo& team);
void from_json(const nlohmann::json& json, TeamRef& team);
