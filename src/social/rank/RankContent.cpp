/*
 * Runs what the boards have in common: it switches between a loading state and the list, and shows
 * or hides the pinned copy of the player's row as the list scrolls. `ShowBoard` stores the rank,
 * and each later scroll event reads it in `UpdatePinnedRow`.
 */
#include "social/rank/RankContent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace Tovu::Rank {

void RankContent::Bind(Fields& fields) { fields("TableViewCell", _cells.Template); }

void RankContent::OnCreate() {
  _selfCell = Find<RankedCell>(_selfCellPath);
  _tableView = Find<Brisko::TableView>("ScrollView");
  _tableView->SetDataSource(this);
  _tableView->ScrollRect()->OnValueChanged.Add(this, &RankContent::UpdatePinnedRow);
  ShowLoading();
}

void RankContent::ShowLoading() {
  Find("Loading")->SetActive(true);
  _tableView->SetActive(false);
  _selfCell->SetActive(false);
}

// An empty `myRank` compares as lower than any number, so a player without a rank gets neither the
// bottom padding nor the pinned row.
void RankContent::ShowBoard(std::optional<int> myRank, bool isNewList) {
  _myRank = myRank;
  Find("Loading")->SetActive(false);
  _tableView->SetActive(true);
  // A row that stays pinned would hide the last one of the list.
  _tableView->SetBottomPadding(myRank > RankedCell::LAST_SHOWN_RANK ? _rowHeight : 0);
  if (isNewList) {
    // The derived board must already hold its new list here, since the row count comes from it.
    _cells.Rebuild(*_tableView);
    _selfCell->PlayEnterAnimation(_cells.PlayEnterAnimations());
  }
  UpdatePinnedRow();
}

// Rank 10 of 50 rows, in content 6600 high behind a viewport of 1000, gives 6600 * 0.2 - 1000 =
// 320, the position at which the bottom edge of that row comes into view.
float RankContent::CalculateThreshold(int myRank) {
  const int rows = GetNumOfCellsInSection(*_tableView, 0);
  // With no rows the pinned row stays at any scroll position, and the division below is avoided.
  if (rows == 0) return std::numeric_limits<float>::max();
  const float share = static_cast<float>(myRank) / static_cast<float>(rows);
  return _tableView->Content()->Size().y * share - _tableView->ScrollRect()->Viewport->Size().y;
}

void RankContent::UpdatePinnedRow() {
  _selfCell->SetActive(_myRank && _tableView->Content()->AnchoredPosition.y < CalculateThreshold(*_myRank));
}

}  // namespace Tovu::Rank
