/*
 * Keeps the server informed of this device's push tokens, ids, time zone and language, prompts for
 * the Android notification permission, and turns opened messages into deeplinks. A new token, a
 * language change or a fetched analytics id leads to UploadUserInfo, whose coroutine posts one
 * body built from the current values. Tokens, flags and the prompt count live in UserData rather
 * than in fields, so an upload that was not accepted is still marked dirty after a restart, and
 * Startup tries it again.
 */
#include "backend/cloud/PushManager.h"

#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/AndroidVersion.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/links/DeeplinkManager.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/NativeBridge.h"
#include "platform/services/NotificationPermission.h"

namespace {

using platform::Notifications;
using platform::PermissionStatus;
using platform::TextOrNull;

/// From this API level on, "android.permission.POST_NOTIFICATIONS" must be asked for.
constexpr int PERMISSION_API_LEVEL = 33;
constexpr int MAX_PERMISSION_REQUESTS = 3;
constexpr float PERMISSION_POLL_SECONDS = 0.5f;

}  // namespace

void PushManager::Startup() {
  Managers::Localization->OnLanguageChanged.Add(this, &PushManager::UploadUserInfo);
  if (IsDataDirty()) UploadUserInfo();
  _status = ManagerStatus::Started;
}

std::string PushManager::CloudPushToken() const {
  return Managers::UserData->GetString(UserDataKeys::PUSH_CLOUD_TOKEN);
}

std::string PushManager::ApplePushToken() const {
  return Managers::UserData->GetString(UserDataKeys::PUSH_APPLE_TOKEN);
}

bool PushManager::IsDataDirty() const { return Managers::UserData->GetBool(UserDataKeys::PUSH_USER_INFO_DIRTY); }

bool PushManager::IsCloudIdUploaded() const {
  return Managers::UserData->GetBool(UserDataKeys::PUSH_CLOUD_ID_UPLOADED);
}

int PushManager::PermissionRequestCount() const {
  return Managers::UserData->GetCount(UserDataKeys::PUSH_PERMISSION_REQUEST_COUNT);
}

bool PushManager::IsPushPermissionAllow() const {
  // Below API level 33 the answer is true without a look at the status; from 33 on, only Allowed
  // counts.
  return AndroidVersion::SDK_INT() < PERMISSION_API_LEVEL || Notifications().Status() == PermissionStatus::Allowed;
}

engine::Task<bool> PushManager::RequestAndroidNotificationPermission() {
  if (IsPushPermissionAllow()) co_return true;
  const PermissionStatus before = Notifications().Status();
  // A refusal already given ends here, before the counter is touched, so it uses up none of the
  // permitted prompts.
  if (before == PermissionStatus::Denied || before == PermissionStatus::DeniedForGood) co_return false;
  // Counts of 0, 1 and 2 let a prompt through; at 3 the method returns false without asking.
  if (Notifications().ShouldShowRationale() || PermissionRequestCount() >= MAX_PERMISSION_REQUESTS) co_return false;

  // Counted before the prompt opens, so that one cut short by the end of the process still uses up
  // an attempt.
  Managers::UserData->SetInt(UserDataKeys::PUSH_PERMISSION_REQUEST_COUNT, PermissionRequestCount() + 1);
  Managers::UserData->SetLastPushShowTime(static_cast<int>(TimeUtils::GetUnixTimestamp()));
  Notifications().Request();
  Managers::Analytics->LogEvent("Notification_request");
  // The outcome is read by polling the status; the coroutine yields for half a second between
  // checks, so the game keeps running while the prompt is open.
  while (Notifications().Status() == PermissionStatus::RequestPending)
    co_await engine::Seconds(PERMISSION_POLL_SECONDS);

  const bool isAllowed = Notifications().Status() == PermissionStatus::Allowed;
  Managers::Analytics->LogEvent(isAllowed ? "Notification_granted" : "Notification_rejected");
  co_return isAllowed;
}

void PushManager::OpenSetting() {
  const platform::Json intent = {{"action", "android.settings.APP_NOTIFICATION_SETTINGS"},
                                 {"android.provider.extra.APP_PACKAGE", platform::Application::IDENTIFIER}};
  try {
    platform::Native().Call("android.app.Activity", "startActivity", intent);
  } catch (const platform::NativeError&) {
    // Not every system has such a page.
  }
}

void PushManager::UploadUserInfo() { UploadUserInfoInternal(); }

engine::Task<> PushManager::UploadUserInfoInternal() {
  // The body is built after this wait, so a token stored in the meantime is part of it.
  co_await engine::Until([] { return Managers::Localization->IsStarted() && Managers::Account->IsStarted(); });
  // Set before the post and cleared after an accepted answer, so a failed request leaves it true
  // for the next Startup.
  Managers::UserData->SetBool(UserDataKeys::PUSH_USER_INFO_DIRTY, true);
  // Held in a local because the id may arrive while the post is under way: the uploaded flag must
  // tell whether this body carried an id, not whether one exists by now.
  const std::string instanceId = Managers::CloudServices->AnalyticsInstanceId();
  const platform::Json body = {
      {"apple_push_token", ApplePushToken()},  {"firebase_push_token", CloudPushToken()},
      {"firebase_id", TextOrNull(instanceId)}, {"adjust_id", TextOrNull(Managers::Analytics->AttributionId())},
      {"timezone", TimeUtils::GetTimeZone()},  {"language", Managers::Localization->CurrentLanguageCode()}};
  const ServerAnswer answer = co_await Managers::Network->PostAsync("user/extInfo", body);
  if (!answer.IsOk()) co_return;
  Managers::UserData->SetBool(UserDataKeys::PUSH_USER_INFO_DIRTY, false);
  if (!instanceId.empty()) Managers::UserData->SetBool(UserDataKeys::PUSH_CLOUD_ID_UPLOADED, true);
}

void PushManager::OnCloudMessageTokenReceived(const std::string& token) {
  StoreToken(UserDataKeys::PUSH_CLOUD_TOKEN, token);
}

void PushManager::OnApplePushTokenReceived(const std::string& token) {
  StoreToken(UserDataKeys::PUSH_APPLE_TOKEN, token);
}

void PushManager::StoreToken(const std::string& key, const std::string& token) {
  // An empty or unchanged token stops here, so receiving the same token again causes no upload.
  if (token.empty() || token == Managers::UserData->GetString(key)) return;
  // Must come before the upload, which reads the token back from UserData.
  Managers::UserData->SetString(key, token);
  UploadUserInfo();
}

void PushManager::OnCloudAnalyticsIdFetched() {
  if (!IsCloudIdUploaded()) UploadUserInfo();
}

void PushManager::HandleNotification(const std::map<std::string, std::string>& userInfo) {
  // A missing key gives an empty string, so the click is logged even for a message without task
  // ids.
  const auto valueOf = [&](const std::string& key) { return userInfo.contains(key) ? userInfo.at(key) : ""; };
  Managers::Analytics->LogEvent("Notification_click", {{"taskId", valueOf("taskId")}, {"sTaskId", valueOf("sTaskId")}});
  if (!userInfo.contains("page")) return;
  const std::string page = valueOf("page");
  Managers::Deeplink->HandleDeeplink(page.starts_with("http") ? page : "vortela://push/" + page);
}
