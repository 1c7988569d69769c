/*
 * Fetches an update notice from the game server and keeps it until the game asks to show it.
 * Startup launches CheckUpdate, which waits for the account and localization managers, sends the
 * request and passes the text to ReadAnswer. ReadAnswer stores the notice in _updateMessage if it
 * is complete and not the skipped one. ShowDialogIfNeed takes it out again and opens the dialog,
 * so a call made before the answer has arrived finds no notice.
 */
#include "core/updates/UpdateManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Tovu/dialogs/UpdateDialog.h"
#include "backend/account/AccountManager.h"
#include "backend/network/NetworkManager.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/device/DeviceUtils.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "platform/Application.h"
#include "platform/Preferences.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr const char* SKIPPED_KEY = "update_skipped";

// Get does not convert, so a numeric title counts as missing. An empty "buttons" array passes,
// because all_of holds for no elements.
bool IsWellFormed(const json& notice) {
  const auto buttons = DictionaryExtension::Get<json::array_t>(notice, "buttons");
  return DictionaryExtension::Get<std::string>(notice, "title") &&
         DictionaryExtension::Get<std::string>(notice, "msg") && buttons &&
         std::ranges::all_of(*buttons, &json::is_object);
}

}  // namespace

void UpdateManager::OpenMarket() {
  DeviceUtils::OpenUrl(std::string("market://details?id=") + platform::Application::IDENTIFIER);
}

void UpdateManager::Startup() {
  Log::Info("Update Manager starting...");
  CheckUpdate();
  // The check is not awaited, so Started does not mean that the notice has arrived.
  _status = ManagerStatus::Started;
}

Routine UpdateManager::CheckUpdate() {
  co_await Until([] { return Managers::Account->IsStarted() && Managers::Localization->IsStarted(); });
  const std::string path = "checkUpdate?language=" + Managers::Localization->CurrentLanguageCode();
  const ServerAnswer answer = co_await Managers::Network->GetAsync(path);
  if (!answer.IsOk()) co_return;
  // A bad answer costs only the notice: whatever ReadAnswer throws ends here as a warning.
  try {
    ReadAnswer(answer.Text);
  } catch (const std::exception& error) {
    Log::Warning("Error:{}", error.what());
  }
}

void UpdateManager::ReadAnswer(const std::string& text) {
  const std::optional<json> answer = JsonUtils::Parse(text);
  if (!answer) throw std::runtime_error("the update check's answer is no JSON object");
  const auto notice = answer->find("result");
  // The skip test comes before the form test, so a malformed notice that was skipped is dropped
  // without a warning.
  if (notice == answer->end() || !notice->is_object() || !VerifyMessage(*notice)) return;
  if (!IsWellFormed(*notice)) throw std::runtime_error("the update notice is malformed");
  _updateMessage = *notice;
}

bool UpdateManager::VerifyMessage(const json& record) const {
  int id = 0;
  // The id is converted, not just read: 7 and "7" are the same notice, and null counts as 0.
  if (!DictionaryExtension::TryGetInt(record, "id", id)) throw std::runtime_error("the update notice has no id");
  return id != SkippedMssageId();
}

void UpdateManager::ShowDialogIfNeed(std::function<void()> completeCallback) {
  // Emptying the member first means that a notice is shown once; the next call goes straight to
  // its callback.
  if (const std::optional<json> message = std::exchange(_updateMessage, std::nullopt)) {
    CompleteCallback = std::move(completeCallback);
    ShowDialog(*message);
  } else if (completeCallback) {
    completeCallback();
  }
}

void UpdateManager::ShowDialog(const json& message) {
  const auto dialog =
      AddressableUtils::OpenNow<UpdateDialog>(ResourceUtils::UPDATE_PANEL, GameUtils::GetUICanvasInCurScene());
  dialog->BindMessage(platform::Json(message));
  // The handle is tested because the manager may be gone when the dialog closes. The member is
  // cleared before the callback runs, so a callback that calls ShowDialogIfNeed can store a new
  // one.
  dialog->DestroyCallback = [self = Handle<UpdateManager>(this)] {
    if (self && self->CompleteCallback) std::exchange(self->CompleteCallback, nullptr)();
  };
}

int UpdateManager::SkippedMssageId() const { return platform::Prefs().GetInt(SKIPPED_KEY); }

void UpdateManager::SetSkippedMssageId(int id) { platform::Prefs().SetInt(SKIPPED_KEY, id); }
