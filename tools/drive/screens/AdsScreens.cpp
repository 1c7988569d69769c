/*
 * Defines entries for the loading cover, the test ads and the consent form; they are built at
 * static initialisation, but a screen is made only when its function runs.
 */
#include "ads/AdLoading.h"
#include "drive/ScreenEntry.h"
#include "engine/scene/Templates.h"
#include "platform/desktop/standins/TestAdCard.h"

namespace drive {
namespace {

const ScreenEntry LOADING("AdLoading", [](Driver&) { AdLoading::Show(); });
const ScreenEntry CARD("TestAdCard", [](Driver&) { platform::TestAdCard::Show(true); });
const ScreenEntry BANNER("TestBanner", [](Driver&) { engine::Templates::Instantiate("StandIns/TestBanner"); });
const ScreenEntry CONSENT("AdConsent", [](Driver&) { engine::Templates::Instantiate("StandIns/AdConsent"); });

}  // namespace
}  // namespace drive
