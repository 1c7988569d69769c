/*
 * Shows one request for lives and offers a help button to everyone but the member who asked. Init
 * compares the player's id with the asker and the helpers to choose the layout and the button's
 * state. A click raises OnHelpRequest with the request and the button's position, and whoever
 * listens does the actual helping.
 */
#include "social/team/page/TeamMsgRequestCell.h"

#include "Tovu/widgets/ProgressBar.h"
#include "core/utils/ColorUtils.h"
#include "social/SocialUi.h"

using namespace engine;

namespace Tovu::Team {
namespace {

constexpr float BAR_X_ALONE = 12;
constexpr float BAR_X_BESIDE_BUTTON = -82;
constexpr Color HELP_OUTLINE = ColorUtils::RGB(0x071E02);
constexpr Color HELPED_OUTLINE = ColorUtils::RGB(0x282828);

}  // namespace

ENGINE_COMPONENT(TeamMsgRequestCell);

void TeamMsgRequestCell::OnCreate() {
  // The position is read at the click and not in Init, because the row moves as the feed scrolls.
  Find<Button>("Bg/HelpButton")->OnClick.Add(this, [this] { OnHelpRequest({_lifeRequest, GetHelpButtonPos()}); });
}

void TeamMsgRequestCell::Init(LifeRequestRef lifeRequest) {
  _lifeRequest = std::move(lifeRequest);
  const std::string& myId = Managers::Team->GetMyTeamMemberId();
  const bool isMine = _lifeRequest->Operator.Id == myId;
  const bool isHelped = _lifeRequest->IsHelpedBy(myId);
  Find<Text>("Bg/Name")->Content = _lifeRequest->Operator.Name;

  const auto bar = Find<ProgressBar>("Bg/Progress");
  // Two helpers out of a needed five are passed as 2 and 5.
  bar->SetPercent(static_cast<int>(_lifeRequest->HelpedBy.size()), _lifeRequest->NeedCount);
  // The player's own request has no button, so the bar moves from -82 to 12.
  SetLocalX(bar, isMine ? BAR_X_ALONE : BAR_X_BESIDE_BUTTON);

  const auto button = Find<Button>("Bg/HelpButton");
  button->SetActive(!isMine);
  // After helping, the button stays visible but takes no more clicks, and its outline turns grey.
  button->Interactable = !isHelped;
  button->Find<Text>("Content/Text")->OutlineColor = isHelped ? HELPED_OUTLINE : HELP_OUTLINE;
}

}  // namespace Tovu::Team
