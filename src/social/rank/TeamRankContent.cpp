/*
 * Loads the teams' board together with the row of the player's own team, and lets a tap on another
 * team's row open that team's dialog by way of the bubble in `_viewBg`. `LoadTeamsRanking` fetches
 * the list first and the own rank second, then hands over to `ShowBoard`. The table's rows are
 * filled from `_teamRankingList` by index.
 */
#include "social/rank/TeamRankContent.h"

#include "engine/ui/ScrollView.h"
#include "social/SocialUi.h"
#include "social/clients/BaseRankManager.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/dialogs/TeamInfoDialogContent.h"

using namespace engine;

namespace Tovu::Rank {

ENGINE_COMPONENT(TeamRankContent);

void TeamRankContent::OnCreate() {
  RankContent::OnCreate();
  _viewBg = Find<RowBubble>("ViewBg");
  _viewBg->Find<Button>("ViewButton")->OnClick.Add(this, &TeamRankContent::OnClickViewButton);
  _tableView->ScrollRect()->OnValueChanged.Add(_viewBg.Get(), &RowBubble::Deselect);
}

void TeamRankContent::OnStart() {
  // `UpdateMyTeamData` leaves the old entry in place when it gets no rank, so without this the
  // former team could stay pinned.
  Managers::Team->OnMyTeamReplaced.Add(this, [this] { _myTeamData = nullptr; });
  Managers::Team->OnMyTeamChanged.Add(this, [this] { LoadTeamsRanking(true); });
}

Task<> TeamRankContent::LoadTeamsRanking(bool isForce) {
  if (!IsShown()) co_return;
  ShowLoading();
  _viewBg->Deselect();
  const Reading<TeamRankList> board = co_await Managers::Rank->GetTeamsRanking(isForce);
  // The player may switch tabs during a request, so this is tested again after each wait. The next
  // entry to the page loads anew.
  if (!IsShown()) co_return;
  co_await UpdateMyTeamData();
  if (!IsShown()) co_return;

  // An empty reading leaves the earlier rows standing, and an equal one does not rebuild them.
  const bool isNewList = !board.List.empty() && board.List != _teamRankingList;
  if (isNewList) _teamRankingList = board.List;
  ShowBoard(_myTeamData ? std::optional(_myTeamData->Rank) : std::nullopt, isNewList);
}

Task<> TeamRankContent::UpdateMyTeamData() {
  if (!Managers::Team->GetMyTeam()) co_return;
  const int rank = co_await Managers::Rank->GetMyTeamRank();
  // Read again after the wait, as the player may have left the team in the meantime.
  const TeamRef myTeam = Managers::Team->GetMyTeam();
  if (!myTeam || rank == BaseRankManager::NO_RANK) co_return;
  _myTeamData = std::make_shared<TeamRankData>(TeamRankData{*myTeam, rank});
  _selfCell.As<TeamRankCell>()->Init(_myTeamData, true);
}

Handle<Brisko::TableViewCell> TeamRankContent::GetTableViewCell(Brisko::TableView& table, int, int row) {
  const auto listen = [this](RankedCell& made) {
    made.Get<TeamRankCell>()->OnViewTeam.Add(this, &TeamRankContent::OnClickViewTeam);
  };
  const auto cell = _cells.Obtain(table, listen).As<TeamRankCell>();
  const TeamRankRef& entry = _teamRankingList.at(row);
  cell->Init(entry, Managers::Team->IsMyTeam(*entry));
  return cell;
}

void TeamRankContent::OnClickViewTeam(Handle<TeamRankCell> cell) {
  // The own team gets no bubble, so a tap on its row only hides one that is open on another row.
  if (Managers::Team->IsMyTeam(*cell->Entry())) return _viewBg->Hide();
  _viewBg->Toggle(cell->Object());
}

void TeamRankContent::OnClickViewButton() {
  const ObjectRef row = _viewBg->SelectedRow();
  if (!row) return;
  Team::TeamInfoDialogContent::Show(Utils::GetCurrentUiCanvas(), row->Get<TeamRankCell>()->Entry());
  _viewBg->Deselect();
}

}  // namespace Tovu::Rank
