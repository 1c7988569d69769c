// The panels of bonus links, and the sign-in stand-in's sheet.

#include "backend/links/DeeplinkJumpPuzzlePanel.h"
#include "backend/links/DeeplinkRewardPanel.h"
#include "backend/links/PushUpdatePanel.h"
#include "core/assets/ResourceUtils.h"
#include "drive/ScreenEntry.h"
#include "platform/desktop/standins/StandInSheet.h"

namespace drive {
namespace {

// The rewards are literals, three kinds in different amounts, so the panel can be filled without a
// link having been opened.
const ScreenEntry REWARD("DeeplinkRewardPanel", [](Driver&) {
  DeeplinkRewardPanel::Show({{"coin", 250}, {"hint", 2}, {"rocket", 1}});
});
// Shown straight from its template key, where the other panels here go through a Show of their own
// class.
const ScreenEntry CLAIMED("DeeplinkBonusClaimedPanel",
                          [](Driver&) { ShowTemplate(ResourceUtils::DEEP_LINK_CLAIM_PANEL); });
const ScreenEntry JUMP("DeeplinkJumpPuzzlePanel", [](Driver&) { DeeplinkJumpPuzzlePanel::Show(50); });
const ScreenEntry UPDATE("PushUpdatePanel", [](Driver&) { PushUpdatePanel::Show(); });
// The empty braces pass a default value, so the sheet opens with nothing supplied by the entry.
const ScreenEntry SIGN_IN("SignInSheet", [](Driver&) { platform::StandInSheet::Show("Platform/SignInSheet", {}); });

}  // namespace
}  // namespace drive
