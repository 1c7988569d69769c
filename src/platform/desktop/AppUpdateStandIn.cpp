/*
 * Plays the store's update service on the desktop. SetMode turns three knobs: the version on
 * offer, the status and the step that fails. The requests read them and reply through Answer,
 * which journals the request and posts the reply to the main thread. In silent mode the request is
 * journaled but its callback is not called.
 */
#include <sstream>

#include "platform/Application.h"
#include "platform/CallJournal.h"
#include "platform/StandIn.h"
#include "platform/Threads.h"
#include "platform/services/AppUpdateService.h"

namespace platform {
namespace {

constexpr const char* NAME = "update";
constexpr double DOWNLOAD_SECONDS = 1.0;

/// A store that has no newer version until it is told of one. Its knobs are "version CODE",
/// "status downloaded|unknown" and "fail check|download|none".
class AppUpdateStandIn : public StandIn, public AppUpdateService {
 public:
  void SetMode(const std::string& text) override {
    std::string knob, value;
    // A missing second word leaves `value` empty, and words after the second are ignored.
    std::istringstream(text) >> knob >> value;
    if (knob == "version") {
      _versionCode = std::stoi(value);
    } else if (knob == "status" && (value == "downloaded" || value == "unknown")) {
      _status = value == "downloaded" ? AppUpdateStatus::Downloaded : AppUpdateStatus::Unknown;
    } else if (knob == "fail" && (value == "check" || value == "download" || value == "none")) {
      // "none" matches neither step, so nothing fails.
      _failingStep = value;
    } else {
      StandIn::SetMode(text);
    }
  }

  void GetAppUpdateInfo(std::function<void(AppUpdateInfo)> done) override {
    // Filled in at the time of the request, so turning a knob afterwards does not alter a reply on
    // its way.
    AppUpdateInfo info;
    info.Error = _failingStep == "check" ? "ErrorApiNotAvailable" : "";
    info.Status = _status;
    // Only a higher version code counts as an update, and the initial one equals the program's
    // own.
    info.IsFlexibleUpdateAllowed = _versionCode > Application::VERSION_CODE;
    info.AvailableVersionCode = _versionCode;
    Answer("getAppUpdateInfo", 0, [done, info] { done(info); });
  }

  void StartFlexibleUpdate(std::function<void(AppUpdateStatus)> done) override {
    Answer("startUpdate", DOWNLOAD_SECONDS, [this, done] {
      // Decided when the download ends, so a "fail download" given meanwhile still counts. The
      // result is kept for later calls of GetAppUpdateInfo.
      _status = _failingStep == "download" ? AppUpdateStatus::Failed : AppUpdateStatus::Downloaded;
      done(_status);
    });
  }

  // Leaves _status alone, so a downloaded update is still reported as downloaded afterwards.
  void CompleteUpdate(std::function<void(std::string)> failed) override {
    // There is nothing real to install.
    Answer("completeUpdate", 0, [failed] { failed("ErrorInstallUnavailable"); });
  }

 private:
  void Answer(const char* request, double seconds, std::function<void()> answer) const {
    Journal().Record(CallKind::Native, std::string("AppUpdate.") + request);
    // Even a reply without delay goes through the queue, so that the callback does not run inside
    // the request.
    if (Mode() != SILENT) PostToMainThreadAfter(seconds, std::move(answer));
  }

  int _versionCode = Application::VERSION_CODE;
  AppUpdateStatus _status = AppUpdateStatus::Unknown;
  std::string _failingStep;
};

const StandInRegistration<AppUpdateStandIn> REGISTRATION(NAME);

}  // namespace

AppUpdateService& AppUpdates() { return GetStandIn<AppUpdateStandIn>(NAME); }

const char* ToString(AppUpdateStatus status) {
  // Indexed by the enumerator's value, so the order must match that of AppUpdateStatus.
  constexpr const char* NAMES[] = {"Unknown", "Downloaded", "Failed", "Canceled"};
  return NAMES[static_cast<int>(status)];
}

}  // namespace platform
