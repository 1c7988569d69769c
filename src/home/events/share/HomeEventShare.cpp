/*
 * Opens the share panel on a tap of the icon, or by itself when the stored count and time of
 * earlier showings allow it. A tap neither checks nor changes those records. The automatic showing
 * waits for its turn, records itself and ends only when the panel has gone.
 */
#include "home/events/share/HomeEventShare.h"

#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomeController.h"
#include "home/LocalDay.h"

using namespace engine;

ENGINE_COMPONENT(HomeEventShare);

namespace {

constexpr int LEVELS_BEFORE_SHARING = 50;
constexpr int MOST_POPUPS = 3;
constexpr int DAYS_BETWEEN_POPUPS = 2;

bool IsPopupDue(const UserDataManager& user) {
  const int shown = user.ShowSharePanelCount();
  if (shown >= MOST_POPUPS) return false;
  // A player who has never seen the panel is due at once, without a look at the stored time.
  return shown <= 0 || TimeUtils::GetDaysElapsed(user.LastShowSharePanelTime()) >= DAYS_BETWEEN_POPUPS;
}

Load<ObjectRef> OpenPanel() {
  return AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::SHARE_PANEL, HomeController::GetUIParent());
}

}  // namespace

bool HomeEventShare::IsShow() { return Managers::UserData->CurrentPuzzleIndex() >= LEVELS_BEFORE_SHARING; }

void HomeEventShare::OnCreate() { Get<Button>()->OnClick.Add(this, &HomeEventShare::OnClickBtn); }

void HomeEventShare::OnClickBtn() { OpenPanel(); }

Task<> HomeEventShare::TryShowSharePanel() {
  UserDataManager& user = *Managers::UserData;
  // Checked before the wait, so a showing that is not due never takes a turn.
  if (!IsPopupDue(user)) co_return;
  co_await WaitForTurn();
  const ObjectRef panel = co_await OpenPanel();
  // Recorded only once the panel has opened, so a failed load does not use up a showing.
  user.SetShowSharePanelCount(user.ShowSharePanelCount() + 1);
  user.SetLastShowSharePanelTime(LocalDay::StampNow());
  co_await Until([&panel] { return !panel; });
}
