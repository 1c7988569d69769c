#pragma once

#include "Tovu/lists/TableViewCell.h"
#include "engine/base/Event.h"
#include "social/clients/TeamInfo.h"

namespace Tovu::Team {

/// One row of the list of teams.
class TeamCell : public Brisko::TableViewCell {
 public:
  static constexpr float HEIGHT = 132;

  engine::Event<TeamRef> OnViewTeam;

  void Init(TeamRef info);

 private:
  void SetUpHook() override;

  TeamRef _teamInfo;
};

}  // namespace Tovu::Team
