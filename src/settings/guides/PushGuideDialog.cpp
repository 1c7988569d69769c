/*
 * Decides by a remote schedule whether to ask for notifications, then shows a dialog that leads to
 * the system's page and waits for the player to come back. `Show` stores the time and the count
 * that `IsPushGuideDialogShouldShow` reads the next time. A refusal and a granted permission both
 * end in `Close`, which takes the choice lock.
 */
#include "settings/guides/PushGuideDialog.h"

#include <utility>

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Tovu_Panel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/cloud/PushManager.h"
#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "platform/Application.h"

using namespace engine;

namespace {

// The count includes the present showing, because `Show` raises it before the first event is
// logged.
void LogGuideEvent(const char* name) {
  Managers::Analytics->LogEvent(name, {{"push_times", Managers::UserData->PushGuideShowCount()}});
}

}  // namespace

ENGINE_COMPONENT(PushGuideDialog);

bool PushGuideDialog::IsPushGuideDialogShouldShow() {
  if (Managers::Push->IsPushPermissionAllow()) return false;
  const std::vector<int> schedule =
      TextUtils::ParseInts(Managers::CloudServices->GetStringRemoteConfig(RemoteConfigKeys::PUSH_CONFIG));
  // Fewer than three numbers turn the guide off, and numbers past the third are ignored.
  if (schedule.size() < 3) return false;
  // With 2, 7, 3 the first showing waits for 2 elapsed days since the first launch, later ones for
  // 7 since the last showing, and none follows once 3 are counted.
  const int firstDays = schedule[0], gapDays = schedule[1], maxCount = schedule[2];

  const int count = Managers::UserData->PushGuideShowCount();
  if (count >= maxCount) return false;
  if (count <= 0) return TimeUtils::GetDaysElapsed(Managers::UserData->FirstLaunchTime()) >= firstDays;
  return TimeUtils::GetDaysElapsed(Managers::UserData->LastPushShowTime()) >= gapDays;
}

Task<Handle<PushGuideDialog>> PushGuideDialog::Show(ObjectRef parent) {
  Managers::UserData->SetLastPushShowTime(static_cast<int>(TimeUtils::GetUnixTimestamp()));
  Managers::UserData->SetPushGuideShowCount(Managers::UserData->PushGuideShowCount() + 1);
  LogGuideEvent("Notification_popup_show");
  return AddressableUtils::Open<PushGuideDialog>(PATH, parent);
}

void PushGuideDialog::OnStart() {
  Find<Button>("SafeArea/DialogContent/YesBtn")->OnClick.Add(this, &PushGuideDialog::OnYes);
  Find<Button>("SafeArea/DialogContent/NoBtn")->OnClick.Add(this, [this] { Close("Notification_popup_no"); });
  platform::App().OnPause.Add(this, &PushGuideDialog::OnApplicationPause);
}

void PushGuideDialog::OnYes() {
  // A second tap does nothing until the app resumes and clears the flag.
  if (std::exchange(_isRequesting, true)) return;
  LogGuideEvent("Notification_popup_yes");
  Managers::Push->OpenSetting();
}

// Runs on each resume, whether or not the yes button led away, so a permission granted by another
// route closes the dialog too.
void PushGuideDialog::OnApplicationPause(bool isPaused) {
  if (isPaused) return;
  _isRequesting = false;
  if (Managers::Push->IsPushPermissionAllow()) return Close("Notification_granted");
  Find("SafeArea/DialogContent/Tips")->SetActive(true);
}

void PushGuideDialog::Close(const char* event) {
  // Without the lock a second answer would log another event and destroy the dialog again.
  if (!ChoiceLock::Take(Object())) return;
  LogGuideEvent(event);
  Tovu::Tovu_Panel::DestroyPanel(Object());
}
