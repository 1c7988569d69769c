/*
 * Picks a badge for the player's team state and hides itself when none applies. UpdateState runs
 * at the start, after the first fetch and on each change of the team or its messages. It works
 * everything out anew from the manager, so the order of these calls does not matter.
 */
#include "social/team/page/TeamNotify.h"

#include "core/Managers.h"
#include "engine/scene/Fields.h"
#include "social/clients/BaseTeamManager.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(TeamNotify);

void TeamNotify::Bind(Fields& fields) {
  fields("Red", Red);
  fields("Yellow", Yellow);
  fields("Green", Green);
}

void TeamNotify::OnStart() {
  Managers::Team->OnMyTeamChanged.Add(this, &TeamNotify::UpdateState);
  Managers::Team->OnTeamMsgChanged.Add(this, &TeamNotify::UpdateState);
  UpdateState();
  UpdateAfterFetch();
}

/// The first fetch raises no event.
Task<> TeamNotify::UpdateAfterFetch() {
  co_await Managers::Team->FetchTeamCS();
  UpdateState();
}

void TeamNotify::UpdateState() {
  const SpriteRef badge = FittingBadge();
  SetActive(badge != nullptr);
  if (badge) Get<Image>()->Sprite = badge;
}

// The order sets the priority. A player who can both ask for lives and help sees the green badge,
// and yellow appears only once asking is not possible. Before the unlock there is no badge, not
// even the red one.
SpriteRef TeamNotify::FittingBadge() const {
  const BaseTeamManager& teams = *Managers::Team;
  if (!teams.IsUnlocked()) return nullptr;
  if (!teams.GetMyTeam()) return Red;
  if (teams.CanRequestLife()) return Green;
  return teams.CanHelpOther() ? Yellow : nullptr;
}

}  // namespace Tovu::Team
