/*
 * Switches the leaderboard page between its player tab and its team tab, and reloads on each
 * entry. Both loads are asked for every time, and the one whose content is not showing returns at
 * once, so `ShowPlayerTab` has to set the tabs before it calls `OnEnterPage`.
 */
#include "social/rank/RankNode.h"

#include "social/SocialUi.h"
#include "social/rank/TeamRankContent.h"
#include "social/rank/UserRankContent.h"

using namespace engine;

ENGINE_COMPONENT(RankNode);

void RankNode::OnCreate() {
  _userContent = Find<Tovu::Rank::UserRankContent>("UserRankContent");
  _teamContent = Find<Tovu::Rank::TeamRankContent>("TeamRankContent");
}

void RankNode::OnStart() {
  Find<Button>("TabBg/PlayerButton")->OnClick.Add(this, [this] { ShowPlayerTab(true); });
  Find<Button>("TabBg/TeamButton")->OnClick.Add(this, [this] { ShowPlayerTab(false); });
  Find("NoNetwork")->SetActive(false);
  ShowPlayerTab(true);
}

void RankNode::ShowPlayerTab(bool isPlayerTab) {
  Tovu::ShowTab(Find<Button>("TabBg/PlayerButton"), _userContent, isPlayerTab);
  Tovu::ShowTab(Find<Button>("TabBg/TeamButton"), _teamContent, !isPlayerTab);
  OnEnterPage();
}

void RankNode::OnEnterPage() {
  _userContent->LoadUsersRanking();
  _teamContent->LoadTeamsRanking(false);
}
