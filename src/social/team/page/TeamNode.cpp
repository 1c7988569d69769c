/*
 * Decides what the team page shows and loads the content that fits the player. UpdateContent runs
 * at the start and after each change of team: it stops at the lock or at a failed fetch, and
 * otherwise makes sure that the fitting content exists before it shows it. Each content is loaded
 * when first needed and then kept, so both can exist with one of them hidden. OnEnterPage retries
 * a failed fetch and refreshes whichever content is running.
 */
#include "social/team/page/TeamNode.h"

#include "core/utils/TextUtils.h"
#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/join/CreateTeamContent.h"
#include "social/team/join/NoTeamContent.h"
#include "social/team/join/TeamListContent.h"
#include "social/team/page/MyTeamContent.h"

using namespace engine;

namespace Tovu::Team {

ENGINE_COMPONENT(TeamNode);

void TeamNode::OnStart() {
  // Must be read before UpdateContent, which compares the player's level with it. Until then it is
  // 0 and would lock nobody with a level of 0 or more.
  _unlockLv = Managers::Team->GetUnlockLevel();
  Managers::Team->OnMyTeamChanged.Add(this, &TeamNode::UpdateContent);
  UpdateContent();
}

void TeamNode::OnEnterPage() {
  if (Managers::Team->HasFetchFailed()) {
    Managers::Team->FetchTeamInfo();
    UpdateContent();
  }
  if (_noTeamContent && _noTeamContent->TeamList()->IsRunning()) _noTeamContent->TeamList()->RefreshTeams("", false);
  if (_myTeamContent && _myTeamContent->IsRunning()) _myTeamContent->ReloadMsg(false, false);
}

Task<> TeamNode::UpdateContent() {
  const bool isLocked = Managers::Team->GetUserLevel() < _unlockLv;
  Find("LockNode")->SetActive(isLocked);
  Find("Loading")->SetActive(!isLocked);
  Find("NoNetwork")->SetActive(false);
  if (isLocked) co_return ShowLock();

  const bool isFetched = co_await Managers::Team->FetchTeamCS();
  Find("Loading")->SetActive(false);
  Find("NoNetwork")->SetActive(!isFetched);
  if (!isFetched) co_return;

  // The player may join or leave while a content loads.
  while (!HasFittingContent()) {
    // Overlapping calls wait for the same load, so a content is not created twice. After the wait
    // the loop checks again, since the loaded content may no longer be the one that fits.
    if (!_contentLoad.IsRunning()) _contentLoad = LoadFittingContent();
    co_await _contentLoad;
  }
  ShowFittingContent();
}

void TeamNode::ShowLock() {
  // Levels are shown one higher than they are stored: with _unlockLv at 20, a player at 19 is
  // locked out and the text says 21.
  Find<Text>("LockNode/LockBg/Text")->Content = TextUtils::GetLocalizedString("Common-UnlockLv", {_unlockLv + 1});
  SetSpriteAsync(Find("LockNode/Box/Mask/HeadImage"), Managers::Team->GetHeadImage(), /*useNativeSize=*/true);
}

bool TeamNode::HasFittingContent() const {
  return Managers::Team->GetMyTeam() ? static_cast<bool>(_myTeamContent) : static_cast<bool>(_noTeamContent);
}

Task<> TeamNode::LoadFittingContent() {
  // Read once, before the wait. Reading it again afterwards could store the loaded object under
  // the wrong type if the player joined or left meanwhile.
  const bool hasTeam = Managers::Team->GetMyTeam() != nullptr;
  const char* path = hasTeam ? PATH_SELF_TEAM : PATH_NO_TEAM;
  const ObjectRef content = co_await AddressableUtils::AsyncLoadAsSceneObject(path, Object());
  content->SetSiblingIndex(0);
  if (hasTeam) {
    _myTeamContent = content->Get<MyTeamContent>();
  } else {
    _noTeamContent = content->Get<NoTeamContent>();
    // This copies the callback, so the host has to set its own before the content is loaded. A
    // later change does not reach the form.
    _noTeamContent->CreateForm()->CoinsNotEnough = CoinsNotEnough;
  }
}

void TeamNode::ShowFittingContent() {
  const bool hasTeam = Managers::Team->GetMyTeam() != nullptr;
  if (_myTeamContent) _myTeamContent->SetActive(hasTeam);
  if (_noTeamContent) _noTeamContent->SetActive(!hasTeam);
  // _noTeamContent is set here, because UpdateContent gets past its loop only with a fitting
  // content and does not wait again before this call. The reset keeps an old search or a
  // half-filled form from showing up again.
  if (!hasTeam) _noTeamContent->Reset();
  SetLocalizedString(Find("Top/Title"), SOCIAL_TEXTS, hasTeam ? "Team-MyTeam" : "Team-Title");
}

}  // namespace Tovu::Team
