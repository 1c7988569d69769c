/*
 * Shows a team page and a leaderboard page, one at a time, above a bar of buttons. Show reuses the
 * hub that is in the scene or builds one from its template, then goes through EnterPage, as the
 * two tabs do, so page and tab colours change together. Leaving by the home tab destroys the
 * screen.
 */
#include "drive/social/SocialHub.h"

#include "drive/ScreenEntry.h"
#include "economy/store/BaseIapManager.h"
#include "engine/scene/Scene.h"
#include "social/SocialUi.h"
#include "social/profile/Avatar.h"
#include "social/profile/ProfileDialog.h"
#include "social/rank/RankNode.h"
#include "social/team/page/TeamNode.h"

using namespace engine;

namespace drive {

void SocialHub::Show(Page page) {
  const auto open = Scene::FindFirst<SocialHub>();
  (open ? open : ShowTemplate("Drive/SocialHub")->Add<SocialHub>())->EnterPage(page);
}

void SocialHub::OnCreate() {
  Find<Button>("SafeArea/Bar/HomeTab")->OnClick.Add(this, [this] { Tovu::Tovu_Panel::DestroyPanel(Object()); });
  Find<Button>("SafeArea/Bar/TeamTab")->OnClick.Add(this, [this] { EnterPage(Page::Team); });
  Find<Button>("SafeArea/Bar/RanksTab")->OnClick.Add(this, [this] { EnterPage(Page::Ranks); });
  Find<Tovu::Profile::Avatar>("SafeArea/Bar/ProfileTab")->OnClickButton.Add(this, [] {
    Tovu::Profile::ProfileDialog::Show(Utils::GetCurrentUiCanvas());
  });
  // Creating a team can cost more than the player has. The page leaves the answer to its host,
  // which opens the shop.
  Find<Tovu::Team::TeamNode>("SafeArea/TeamNode")->CoinsNotEnough = [] {
    Managers::Iap->ShowShop(Utils::GetCurrentUiCanvas(), "create_team", {});
  };
}

void SocialHub::EnterPage(Page page) {
  const auto team = Find<Tovu::Team::TeamNode>("SafeArea/TeamNode");
  const auto ranks = Find<RankNode>("SafeArea/RankNode");
  const bool isTeam = page == Page::Team;
  team->SetActive(isTeam);
  ranks->SetActive(!isTeam);
  SetSprite(Find("SafeArea/Bar/TeamTab"), isTeam ? "Look/ButtonGold.png" : "Look/ButtonBlue.png");
  SetSprite(Find("SafeArea/Bar/RanksTab"), isTeam ? "Look/ButtonBlue.png" : "Look/ButtonGold.png");
  // Comes after the switch, so that a page is active by the time it is told that it has been
  // entered. Entering the page already in front tells it again.
  isTeam ? team->OnEnterPage() : ranks->OnEnterPage();
}

}  // namespace drive
