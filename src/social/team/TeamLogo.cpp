/*
 * Picks the address to load for a team's logo and passes it to the picture view.
 */
#include "social/team/TeamLogo.h"

#include "core/Managers.h"
#include "social/clients/BaseTeamManager.h"

namespace Tovu::Team {

ENGINE_COMPONENT(TeamLogo);

void TeamLogo::SetLogo(const std::string& logo) {
  ShowUrl(logo.empty() ? Managers::Team->GetBuiltinLogoUrls().at(0) : logo, /*nativeSize=*/true);
}

}  // namespace Tovu::Team
