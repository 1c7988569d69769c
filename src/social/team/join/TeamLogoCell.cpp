/*
 * Reports a click on the cell together with the logo that it shows at that moment.
 */
#include "social/team/join/TeamLogoCell.h"

#include "engine/ui/Button.h"

namespace Tovu::Team {

ENGINE_COMPONENT(TeamLogoCell);

void TeamLogoCell::OnCreate() {
  Get<engine::Button>()->OnClick.Add(this, [this] { OnClickButton(GetLogo()); });
}

}  // namespace Tovu::Team
