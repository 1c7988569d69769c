#pragma once

#include "engine/scene/Component.h"

namespace Tovu::Rank {
class TeamRankContent;
class UserRankContent;
}  // namespace Tovu::Rank

/// The leaderboard page, with a tab for players and one for teams.
class RankNode : public engine::Component {
 public:
  /// For the host screen to call whenever the page comes to the front. Reloads the tab that is showing.
  void OnEnterPage();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowPlayerTab(bool isPlayerTab);

  engine::Handle<Tovu::Rank::UserRankContent> _userContent;
  engine::Handle<Tovu::Rank::TeamRankContent> _teamContent;
};
