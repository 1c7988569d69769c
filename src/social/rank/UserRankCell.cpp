/*
 * Fills a player's row. For the player's own row the name and the level come from the local
 * managers, so they can be newer than the loaded entry, while the rank is still the one in the
 * entry.
 */
#include "social/rank/UserRankCell.h"

#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "social/clients/BaseTeamManager.h"
#include "social/profile/Avatar.h"

namespace Tovu::Rank {

ENGINE_COMPONENT(UserRankCell);

void UserRankCell::SetUpHook() { Find<Profile::Avatar>("Bg/Avatar")->EnableButton(false); }

void UserRankCell::Init(const UserRankData& data, bool isSelf) {
  ShowEntry(data.Rank, isSelf ? Managers::Account->GetName() : data.Name, isSelf);
  Find<Profile::Avatar>("Bg/Avatar")->ShowPlayerOr(isSelf, data.Avatar);
  ShowCaption("Levels");
  ShowNumber("LevelsNumber", std::to_string(isSelf ? Managers::Team->GetUserLevel() : data.Score));
}

}  // namespace Tovu::Rank
