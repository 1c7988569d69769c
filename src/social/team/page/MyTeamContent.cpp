/*
 * Shows the player's team and its message feed, and sends requests for lives and help to team
 * mates. Init fills the page at the start and again whenever the team changes, and ReloadMsg
 * rebuilds the feed from the manager's messages. The request button follows the manager's
 * remaining time, with a countdown task that sets it back when the wait is over. Requests and
 * helps are static tasks that hold a handle to the page and check it before they update anything
 * on it.
 */
#include "social/team/page/MyTeamContent.h"

#include "core/localization/TimeFormatter.h"
#include "core/utils/ColorUtils.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "social/SocialUi.h"
#include "social/team/TeamLogo.h"
#include "social/team/dialogs/TeamInfoDialogContent.h"
#include "social/team/page/TeamMsgLogCell.h"
#include "social/team/page/TeamMsgRequestCell.h"

using namespace engine;

namespace Tovu::Team {
namespace {

constexpr Color WAITING_HEART_TINT = ColorUtils::RGBA(0xA2A2A280);

}  // namespace

ENGINE_COMPONENT(MyTeamContent);

void MyTeamContent::Bind(Fields& fields) {
  fields("LogCell", LogCell);
  fields("RequestCell", RequestCell);
}

void MyTeamContent::OnCreate() {
  _scrollView = Find<ScrollView>("ScrollView");
  _requestBtn = Find<Button>("RequestButton");
}

void MyTeamContent::OnStart() {
  Init();
  Find<Button>("TeamBg/TeamInfoButton")->OnClick.Add(this, [] {
    // The team may have gone since this page was shown.
    if (const TeamRef team = Managers::Team->GetMyTeam()) TeamInfoDialogContent::ShowBehindBlocker(team);
  });
  _requestBtn->OnClick.Add(this, [this] {
    // Asks the manager again at the click, since the button's look dates from the last
    // UpdateRequestButton.
    if (Managers::Team->RequestRemainTime() <= 0) RequestLive(this);
  });
  Managers::Team->OnMyTeamChanged.Add(this, &MyTeamContent::Init);
  // A change among the members forces a new fetch of the messages and moves the feed to its end.
  Managers::Team->OnTeamMemberChanged.Add(this, [this] { ReloadMsg(true, true); });
}

void MyTeamContent::Init() {
  const TeamRef team = Managers::Team->GetMyTeam();
  // The next team's page must not open on this one's feed.
  if (!team) return ShowMessages({});
  Find<TeamLogo>("TeamBg/TeamLogo")->SetLogo(team->Logo);
  Find<Text>("TeamBg/TeamName")->Content = team->Name;
  ReloadMsg(false, true);
  UpdateRequestButton();
}

// Replaces the whole feed once the messages are there. Without `scrollToBottom` it leaves the
// scroll position alone, which suits a reload while the player is reading.
Task<> MyTeamContent::ReloadMsg(bool isForce, bool scrollToBottom) {
  const Reading<TeamMessageList> messages = co_await Managers::Team->GetTeamMessages(isForce);
  ShowMessages(messages.List);
  if (!scrollToBottom) co_return;
  co_await NextFrame();
  // The position is relative to the content's height, so the new rows must be laid out first. Set
  // earlier, it would be measured against the old height.
  Layout::Rebuild(_scrollView->Content);
  _scrollView->SetNormalizedPosition({0, 0});
}

// Starts from an empty feed each time, so an empty list just clears it. A message that is neither
// a log nor a request for lives gets no row.
void MyTeamContent::ShowMessages(const TeamMessageList& messages) {
  const ObjectRef feed = _scrollView->Content;
  feed->DestroyChildren();
  for (const auto& message : messages) {
    if (const auto log = std::dynamic_pointer_cast<TeamLog>(message)) {
      Templates::Instantiate(LogCell, feed)->Get<TeamMsgLogCell>()->Init(*log);
    } else if (const auto request = std::dynamic_pointer_cast<TeamLifeRequest>(message)) {
      const auto cell = Templates::Instantiate(RequestCell, feed)->Get<TeamMsgRequestCell>();
      cell->Init(request);
      // The row passed along holds the request and the button's place at the click, so HelpRequest
      // does not need the cell, which a reload may destroy meanwhile.
      cell->OnHelpRequest.Add(this, [this](const HelpedRow& row) { HelpRequest(this, row); });
    }
  }
}

// Sets each part for both states, so it can be called at any time. With 30 seconds left the button
// is disabled, its icon is tinted and the time replaces the text; at 0 all of this is undone.
void MyTeamContent::UpdateRequestButton() {
  const bool isReady = Managers::Team->RequestRemainTime() <= 0;
  _requestBtn->Interactable = isReady;
  _requestBtn->Find("Content/Text")->SetActive(isReady);
  _requestBtn->Find("Content/TimeNode")->SetActive(!isReady);
  _requestBtn->Find<Image>("Content/Icon")->Color = isReady ? Color() : WAITING_HEART_TINT;
  // This method is called from several places, and the check keeps it to one countdown at a time.
  if (!isReady && !_countdown.IsRunning()) _countdown = CountdownTime();
}

Task<> MyTeamContent::CountdownTime() {
  const auto label = _requestBtn->Find<Text>("Content/TimeNode/Time");
  while (Managers::Team->RequestRemainTime() >= 0) {
    label->Content = TimeFormatter::FormatTimeLeft(Managers::Team->RequestRemainTime());
    co_await Seconds(1);
  }
  // The loop ends only when the time is below 0, so the button is ready here. It has to be,
  // because this task still counts as running and a new countdown would not be started from inside
  // it.
  UpdateRequestButton();
}

Task<> MyTeamContent::RequestLive(Handle<MyTeamContent> screen) {
  const TeamResultCode result = co_await WithLoading(Utils::GetCurrentUiCanvas(), Managers::Team->RequestLife());
  if (result == TeamResultCode::RequestLifeBankFull) {
    Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), SOCIAL_TEXTS, "TeamAskToast-FullLives");
  } else if (result != TeamResultCode::Success) {
    ToastNetworkError();
  } else if (screen) {
    // The wait begins with the accepted request, so the button is updated first and starts its
    // countdown. The forced reload then fetches the feed anew, without moving it.
    screen->UpdateRequestButton();
    screen->ReloadMsg(true, false);
  }
}

// `row` is a copy, because it is needed again for the rewards after the wait, when the caller's
// row may be gone.
Task<> MyTeamContent::HelpRequest(Handle<MyTeamContent> screen, HelpedRow row) {
  const TeamResultCode result =
      co_await WithLoading(Utils::GetCurrentUiCanvas(), Managers::Team->HelpRequest(row.LifeRequest));
  if (result == TeamResultCode::HelpLifeFrequently) {
    // Whole minutes, rounded down: 150 seconds are shown as 2.
    const int64_t minutes = Managers::Team->HelpRemainTime() / TimeUtils::SECONDS_PER_MINUTE;
    Tovu_Toast::Show(Utils::GetCurrentUiCanvas(), SOCIAL_TEXTS, "TeamAskToast-HelpWait", {minutes});
  } else if (result != TeamResultCode::Success) {
    ToastNetworkError();
  } else {
    // Comes before the check of the screen, so the rewards do not depend on the page still being
    // there.
    Managers::Team->SendHelpRewards(row);
    if (screen) screen->ReloadMsg(false, false);
  }
}

}  // namespace Tovu::Team
