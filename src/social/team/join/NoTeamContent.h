#pragma once

#include "engine/scene/Component.h"

namespace Tovu::Team {

class CreateTeamContent;
class TeamListContent;

/// The team page of a player without a team: one tab to join one, and one to create one.
class NoTeamContent : public engine::Component {
 public:
  engine::Handle<TeamListContent> TeamList() const;
  engine::Handle<CreateTeamContent> CreateForm() const;
  /// Goes back to the join tab and clears the form.
  void Reset();

 private:
  void OnStart() override;
  void OnClickJoinButton();
  void ShowJoinTab(bool isJoinTab);
};

}  // namespace Tovu::Team
