#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Tovu::Team {

class MyTeamContent;
class NoTeamContent;

/// The team page: locked, loading, without network, or showing the content for a player with or without a team.
class TeamNode : public engine::Component {
 public:
  static constexpr const char* PATH_NO_TEAM = "Tovu/Team/Prefabs/NoTeamContent.prefab";
  static constexpr const char* PATH_SELF_TEAM = "Tovu/Team/Prefabs/MyTeamContent.prefab";

  /// For the host screen to set: the player wants to create a team and lacks the coins.
  std::function<void()> CoinsNotEnough;

  engine::Task<> UpdateContent();
  /// For the host screen to call whenever the page comes to the front.
  void OnEnterPage();

 private:
  void OnStart() override;
  void ShowLock();
  bool HasFittingContent() const;
  engine::Task<> LoadFittingContent();
  void ShowFittingContent();

  engine::Handle<NoTeamContent> _noTeamContent;
  engine::Handle<MyTeamContent> _myTeamContent;
  engine::Task<> _contentLoad;
  int _unlockLv = 0;
};

}  // namespace Tovu::Team
