/*
 * Declares the team row, which keeps the entry given to `Init` so that a listener of `OnViewTeam`
 * can get it from the cell.
 */
#pragma once

#include "social/clients/RankData.h"
#include "social/widgets/RankedCell.h"

namespace Tovu::Rank {

/// One row of the teams' board.
class TeamRankCell : public RankedCell {
 public:
  static constexpr float HEIGHT = 132;

  engine::Event<engine::Handle<TeamRankCell>> OnViewTeam;

  void Init(TeamRankRef data, bool isSelf);
  const TeamRankRef& Entry() const { return _teamRankData; }

 private:
  void SetUpHook() override;

  // Null until the first `Init`.
  TeamRankRef _teamRankData;
};

}  // namespace Tovu::Rank
