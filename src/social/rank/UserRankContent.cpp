/*
 * Loads the players' board in two steps, the list and then the player's own entry, and shows both
 * together once they are in. A row counts as the player's own if its id equals the one in
 * `_myRankData`.
 */
#include "social/rank/UserRankContent.h"

#include "core/Managers.h"
#include "social/clients/BaseRankManager.h"
#include "social/rank/UserRankCell.h"

using namespace engine;

namespace Tovu::Rank {

ENGINE_COMPONENT(UserRankContent);

UserRankContent::UserRankContent() : RankContent(CELL_ID, "SelfUserRankCell", UserRankCell::HEIGHT) {}

Task<> UserRankContent::LoadUsersRanking() {
  if (!IsShown()) co_return;
  ShowLoading();
  const Reading<UserRankList> board = co_await Managers::Rank->GetUsersRanking();
  if (!IsShown()) co_return;
  const UserRankRef myRow = co_await Managers::Rank->GetMyRanking();
  if (!IsShown()) co_return;

  // Set before `ShowBoard`, because `GetTableViewCell` reads it for each row that the table asks
  // for.
  _myRankData = myRow;
  _selfCell.As<UserRankCell>()->Init(*myRow, true);
  // After an empty reading the rows of an earlier load stay.
  const bool isNewList = !board.List.empty() && board.List != _userRankingList;
  if (isNewList) _userRankingList = board.List;
  ShowBoard(myRow->Rank, isNewList);
}

Handle<Brisko::TableViewCell> UserRankContent::GetTableViewCell(Brisko::TableView& table, int, int row) {
  const auto cell = _cells.Obtain(table, [](RankedCell&) {}).As<UserRankCell>();
  const UserRankData& entry = *_userRankingList.at(row);
  cell->Init(entry, entry.Id == _myRankData->Id);
  return cell;
}

}  // namespace Tovu::Rank
