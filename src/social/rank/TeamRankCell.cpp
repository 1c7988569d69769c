/*
 * Fills a team's row from its rank entry, and passes a tap on the row's background on to the
 * listeners of `OnViewTeam`.
 */
#include "social/rank/TeamRankCell.h"

#include "engine/ui/Button.h"
#include "social/team/TeamLogo.h"

namespace Tovu::Rank {

ENGINE_COMPONENT(TeamRankCell);

void TeamRankCell::SetUpHook() {
  Find<engine::Button>("Bg")->OnClick.Add(this, [this] { OnViewTeam(this); });
}

void TeamRankCell::Init(TeamRankRef data, bool isSelf) {
  // Kept in the cell because tap handlers read it back through `Entry` long after `Init` has
  // returned.
  _teamRankData = std::move(data);
  ShowEntry(_teamRankData->Rank, _teamRankData->Name, isSelf);
  Find<Team::TeamLogo>("Bg/Logo")->SetLogo(_teamRankData->Logo);
  ShowCaption("Capacity");
  ShowNumber("LabelBg/Text", _teamRankData->CapacityText());
  ShowCaption("Score");
  ShowNumber("ScoreNumber", std::to_string(_teamRankData->Score));
}

}  // namespace Tovu::Rank
