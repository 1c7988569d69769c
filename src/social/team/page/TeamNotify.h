#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Tovu::Team {

/// The badge on the way to the team page. Red: join a team. Green: ask for lives. Yellow: help a team mate.
class TeamNotify : public engine::Component {
 public:
  engine::SpriteRef Red, Yellow, Green;

  void UpdateState();

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  engine::Task<> UpdateAfterFetch();
  /// Null when there is nothing to do.
  engine::SpriteRef FittingBadge() const;
};

}  // namespace Tovu::Team
