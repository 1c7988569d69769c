#pragma once

#include "engine/scene/Component.h"
#include "social/clients/TeamMessage.h"

namespace Tovu::Team {

/// The feed's line for a member who has joined or was removed.
class TeamMsgLogCell : public engine::Component {
 public:
  void Init(const TeamLog& log);
};

}  // namespace Tovu::Team
