#pragma once

#include "social/clients/TeamInfo.h"
#include "social/widgets/RankedCell.h"

namespace Tovu::Team {

/// One row of a team's members.
class TeamMemberCell : public RankedCell {
 public:
  static constexpr float HEIGHT = 111;

  engine::Event<engine::Handle<TeamMemberCell>> OnClickMember;

  /// `rank` is the row, from 0.
  void Init(TeamMemberRef teamMember, int rank, bool isSelf);
  const TeamMemberRef& Member() const { return _teamMember; }

 private:
  void SetUpHook() override;

  TeamMemberRef _teamMember;
};

}  // namespace Tovu::Team
