#include "social/team/page/TeamMsgLogCell.h"

#include "social/SocialUi.h"

namespace Tovu::Team {

ENGINE_COMPONENT(TeamMsgLogCell);

void TeamMsgLogCell::Init(const TeamLog& log) {
  // A newer server may know more kinds of line.
  if (log.Code != LogCode::Join && log.Code != LogCode::KickOut) return SetActive(false);
  // Isolated, so that a right-to-left name does not turn the sentence round.
  const std::string name = "\u2068" + engine::Text::Escape(log.Name) + "\u2069";
  SetLocalizedString(Find("Text"), SOCIAL_TEXTS, log.Code == LogCode::Join ? "TeamMsg-Log1" : "TeamMsg-Log2", {name});
}

}  // namespace Tovu::Team
