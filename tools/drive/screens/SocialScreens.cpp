// Teams, leaderboards and the profile. `SocialHub` and `RankNode` show what the server has; the others show samples.

#include "Tovu/panels/Dialog.h"
#include "core/Managers.h"
#include "drive/GameState.h"
#include "drive/ScreenEntry.h"
#include "drive/Target.h"
#include "drive/social/SocialHost.h"
#include "drive/social/SocialHub.h"
#include "drive/social/SocialSamples.h"
#include "engine/tween/Tween.h"
#include "social/clients/BaseTeamManager.h"
#include "social/profile/ProfileDialog.h"
#include "social/team/dialogs/EditTeamDialogContent.h"
#include "social/team/dialogs/JoinTeamDialogContent.h"
#include "social/team/dialogs/KickOutMemberDialogContent.h"
#include "social/team/dialogs/LeaveTeamDialogContent.h"
#include "social/team/dialogs/TeamInfoDialogContent.h"
#include "social/team/join/EditLogoDialogContent.h"
#include "social/team/page/TeamHelpCoinRewards.h"

namespace drive {
namespace {

using namespace Tovu::Team;
using namespace SocialSamples;
using Page = SocialHub::Page;

// Equal to the member count of sample team 0, 8 + 0 * 5 % 23 = 8, so the served members match what
// the player's own team says of itself.
constexpr int SAMPLE_COUNT = 8;
constexpr double HELP_COINS_FADED_IN = 0.4;

/// A screen that needs the host, whether or not the run has `--social`.
struct HostedScreen : ScreenEntry {
  // Wraps the opener, so that the host is installed when the screen is opened and not while this
  // constant is built, before the game runs. Opening several such screens in one run is fine, as
  // Install returns early once there is a team manager.
  HostedScreen(std::string name, std::function<void(Driver&)> show)
      : ScreenEntry(std::move(name), [show = std::move(show)](Driver& driver) {
          SocialHost::Install();
          show(driver);
        }) {}
};

/// A screen with samples, for a player who has teams unlocked and this role in one.
struct SampleScreen : HostedScreen {
  // The order of the steps matters: the outer wrapper installs the host, then the role is taken,
  // then the level is seen to, and only then does the screen's own function serve its answers and
  // open the page.
  SampleScreen(std::string name, std::string role, std::function<void(Driver&)> show)
      : HostedScreen(std::move(name), [role = std::move(role), show = std::move(show)](Driver& driver) {
          TakeRole(driver, role);
          // Sent only while teams are locked, as "sync lv 10", so a player who has already
          // unlocked them keeps their level.
          if (!Managers::Team->IsUnlocked()) driver.Do(fmt::format("sync lv {}", SocialHost::UNLOCK_LEVEL));
          show(driver);
        }) {}
};

// Serves the answer before the page opens, since a served answer is for a request still to come.
// The teams start at 1 because 0 is the player's own.
void ShowTeamList(Driver& driver) {
  Json teams = Json::array();
  for (int index = 1; index <= SAMPLE_COUNT; ++index) teams.push_back(Team(index));
  ServePayload(driver, "team/search", {{"teams", teams}});
  SocialHub::Show(Page::Team);
}

// Fills both parts of the team page, the messages and the requests for lives, before opening it.
void ShowMyTeam(Driver& driver) {
  ServePayload(driver, "message", {{"messages", {LogLine(1, 1), LogLine(2, 4), LogLine(1, 2)}}});
  // The player is member 0, so the first request already has their help and the second, helped by
  // member 1 alone, does not. The coin sample below waits for the help button that this page
  // shows.
  ServePayload(driver, "/requests", {{"requests", {LifeRequest(1, {0, 2, 3}), LifeRequest(2, {1})}}});
  SocialHub::Show(Page::Team);
}

void ShowTeamInfo(Driver& driver) {
  ServeMembers(driver, SAMPLE_COUNT);
  const TeamRef myTeam = Managers::Team->GetMyTeam();
  // A visitor has no team, so GetMyTeam gives nothing and sample team 1 stands in. A leader or
  // member sees team 0.
  TeamInfoDialogContent::Show(PanelCanvas(), myTeam ? myTeam : nlohmann::json(Team(1)).get<TeamRef>());
}

// Serves the players' board alone. The sample of the teams' board adds its own answer.
void ShowBoards(Driver& driver) {
  ServePlayerBoard(driver);
  SocialHub::Show(Page::Ranks);
}

// Waits until the target is there, then a little longer, so that the tap does not fall in the very
// moment it appears.
void TapWhenShown(Driver& driver, const std::string& target) {
  driver.Do("until " + target);
  driver.Wait(0.2);
  driver.Do("tap " + target);
}

// This and the next entry open the same page under two names. Neither they nor the ranks entry
// take a role or serve samples.
const HostedScreen HUB("SocialHub", [](Driver&) { SocialHub::Show(Page::Team); });
const HostedScreen TEAM_NODE("TeamNode", [](Driver&) { SocialHub::Show(Page::Team); });
const HostedScreen RANK_NODE("RankNode", [](Driver&) { SocialHub::Show(Page::Ranks); });

const SampleScreen NO_TEAM("NoTeamContent", "visitor", ShowTeamList);
// Creating a team is reached from the list that a visitor sees, so the sample opens that list and
// taps its way on.
const SampleScreen CREATE("CreateTeamContent", "visitor", [](Driver& driver) {
  ShowTeamList(driver);
  TapWhenShown(driver, "TabBg/CreateButton");
});
const SampleScreen MY_TEAM("MyTeamContent", "member", ShowMyTeam);
const SampleScreen PLAYERS("UserRankContent", "member", ShowBoards);
const SampleScreen TEAMS("TeamRankContent", "member", [](Driver& driver) {
  ShowBoards(driver);
  // Has to be in place before the tap, which is what brings the teams' board up.
  ServeTeamBoard(driver);
  TapWhenShown(driver, "TabBg/TeamButton");
});

// One function serves both entries, and the role decides what it shows: the leader's own team
// here, a stranger's team in the next.
const SampleScreen INFO("TeamInfoDialogContent", "leader", ShowTeamInfo);
const SampleScreen VISIT("TeamInfoDialogContentVisitor", "visitor", ShowTeamInfo);
const SampleScreen EDIT("EditTeamDialogContent", "leader", [](Driver&) { EditTeamDialogContent::Show(PanelCanvas()); });
const SampleScreen LEAVE("LeaveTeamDialogContent", "member",
                         [](Driver&) { LeaveTeamDialogContent::Show(PanelCanvas()); });
const SampleScreen KICK_OUT("KickOutMemberDialogContent", "leader", [](Driver&) {
  // Any index but 0 would do: 0 is the player, who as leader is the one to remove somebody else.
  const auto member = nlohmann::json(Member(4)).get<TeamMemberRef>();
  KickOutMemberDialogContent::Show(PanelCanvas(), Managers::Team->GetMyTeam(), member);
});
// This dialog and the next are opened with the host alone, whatever team the player is in.
const HostedScreen JOIN("JoinTeamDialogContent", [](Driver&) { JoinTeamDialogContent::Show(PanelCanvas()); });
const HostedScreen LOGOS("EditLogoDialogContent",
                         [](Driver&) { EditLogoDialogContent::Show(PanelCanvas(), SocialHost::LogoUrl(1)); });
// Over the button whose help earns them. They float for about a second: the sample stops them once they have faded
// in, so that a picture taken after the screen has settled still shows them.
const SampleScreen COINS("TeamHelpCoinRewards", "member", [](Driver& driver) {
  ShowMyTeam(driver);
  // RequireTarget below needs the button to exist already, and the page may take a while to fill.
  driver.Do("until HelpButton");
  TeamHelpCoinRewards::Show(RequireTarget("HelpButton"), SocialHost::COINS_FOR_A_HELP, {});
  driver.Wait(HELP_COINS_FADED_IN);
  engine::Tween::KillOf(PanelCanvas()->GetInChildren<TeamHelpCoinRewards>().Get());
});

const HostedScreen PROFILE("ProfileDialog", [](Driver&) { Tovu::Profile::ProfileDialog::Show(PanelCanvas()); });
// The sign-in screens come straight from their templates, so they are plain entries and leave the
// host uninstalled.
const ScreenEntry SIGN_IN("SignInDialog", [](Driver&) { ShowTemplate("Tovu/Account/Prefabs/SignInDialog"); });
const ScreenEntry SIGNED_IN("SignSuccessDialogContent", [](Driver&) {
  const auto body = ShowTemplate("Tovu/Account/Prefabs/SignSuccessDialogContent")->Get<Tovu::DialogContent>();
  Tovu::Dialog::ShowWithContent(PanelCanvas(), body);
});
const ScreenEntry SIGN_OUT("SignOutDialog", [](Driver&) { ShowTemplate("Tovu/Account/Prefabs/SignOutDialog"); });

}  // namespace
}  // namespace drive
