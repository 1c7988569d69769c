/*
 * Loads teams, either recommended or found by name, and feeds them to a table as its data source.
 * The buttons and the owning page all go through RefreshTeams, which hides the table, waits for
 * FetchTeams and then shows either the rows or the empty notice. The table reads its row count and
 * its cells from _teamList, so that list is replaced before the rows are rebuilt. _latestRefresh
 * settles which of several overlapping loads may change the page.
 */
#include "social/team/join/TeamListContent.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "social/NameRules.h"
#include "social/SocialUi.h"
#include "social/team/dialogs/TeamInfoDialogContent.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(TeamListContent);

void TeamListContent::Bind(Fields& fields) { fields("TableViewCell", _cells.Template); }

void TeamListContent::OnCreate() {
  _inputField = Find<InputField>("SearchNode/InputField");
  _tableView = Find<Brisko::TableView>("TableView");
  _tableView->SetDataSource(this);
}

void TeamListContent::OnStart() {
  NameRules::FilterInput(_inputField, Object()->Parent());
  _inputField->OnSubmit.Add(this, &TeamListContent::OnClickSearchButton);
  Find<Button>("SearchNode/SearchButton")->OnClick.Add(this, &TeamListContent::OnClickSearchButton);
  Find<Button>("SearchNode/ClearButton")->OnClick.Add(this, &TeamListContent::OnClickClearButton);
}

void TeamListContent::OnClickSearchButton() {
  const std::string name = NameRules::TypedName(_inputField);
  if (NameRules::ValidateName(name, Object()->Parent())) RefreshTeams(name, false);
}

void TeamListContent::OnClickClearButton() {
  _inputField->SetValue("");
  // Reloads only if a search has run since the last clear. Otherwise the click just empties the
  // field and the list on screen stays.
  if (std::exchange(_isSearching, false)) RefreshTeams("", false);
}

Task<> TeamListContent::RefreshTeams(std::string name, bool isForce) {
  // Each call takes a number. If a search takes 5 and a later call takes 6, the search finds 6 in
  // _latestRefresh when it resumes and leaves without touching the page, so the loading sign stays
  // up for call 6.
  const int refresh = ++_latestRefresh;
  _tableView->SetActive(false);
  Find("NoResult")->SetActive(false);
  Find("Loading")->SetActive(true);
  const TeamList teams = co_await FetchTeams(name, isForce);
  if (refresh != _latestRefresh) co_return;

  Find("Loading")->SetActive(false);
  Find("NoResult")->SetActive(teams.empty());
  if (teams.empty()) co_return;
  // Goes back to the top only when the teams differ, so a refresh with the same answer keeps the
  // scroll position. The comparison needs the old list and must come before the assignment.
  if (teams != _teamList) _tableView->Content()->AnchoredPosition.y = 0;
  _teamList = teams;
  _tableView->SetActive(true);
  _cells.Rebuild(*_tableView);
}

Task<TeamList> TeamListContent::FetchTeams(std::string name, bool isForce) {
  if (name.empty()) {
    // While its request is under way, the client would answer a second call with the list that it held before.
    if (!_recommendation.IsRunning()) _recommendation = Managers::Team->GetTeamList(isForce);
    // Callers that overlap wait for the same task. The `isForce` of a call that joins a running
    // request has no effect.
    const Reading<TeamList> recommended = co_await _recommendation;
    co_return recommended.List;
  }
  // Set before the wait, so the clear button can already leave a search that is still under way.
  _isSearching = true;
  const BaseTeamManager::SearchResult found = co_await Managers::Team->SearchTeams(name);
  if (found.Code == TeamResultCode::IllegalTeamName) {
    Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), SOCIAL_TEXTS, "Profile-ChangeNameInvalid");
  }
  co_return found.Teams;
}

Handle<Brisko::TableViewCell> TeamListContent::GetTableViewCell(Brisko::TableView& table, int, int row) {
  // The listener is added in the callback for a new cell. Added below for each row, it would pile
  // up on a cell that is used again, and one click would open several dialogs.
  const auto cell = _cells.Obtain(
      table, [this](TeamCell& made) { made.OnViewTeam.Add(this, TeamInfoDialogContent::ShowBehindBlocker); });
  cell->Init(_teamList.at(row));
  return cell;
}

}  // namespace Tovu::Team
