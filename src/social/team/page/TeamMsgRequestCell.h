#pragma once

#include "engine/scene/Component.h"
#include "social/clients/BaseTeamManager.h"

namespace Tovu::Team {

/// The feed's row for a request for lives: who asks, how many have helped, and the button to help.
class TeamMsgRequestCell : public engine::Component {
 public:
  engine::Event<const HelpedRow&> OnHelpRequest;

  void Init(LifeRequestRef lifeRequest);
  const LifeRequestRef& LifeRequest() const { return _lifeRequest; }
  /// In the world.
  engine::Vec3 GetHelpButtonPos() const { return Find("Bg/HelpButton")->Position(); }

 private:
  void OnCreate() override;

  LifeRequestRef _lifeRequest;
};

}  // namespace Tovu::Team
