#include "platform/Application.h"
#include "platform/NativeBridge.h"
#include "platform/Threads.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/desktop/standins/StandInSheet.h"
#include "platform/services/NotificationPermission.h"

namespace platform {
namespace {

constexpr const char* NAME = "notifications";
constexpr const char* ANSWER_KEY = "notification_permission";
constexpr const char* ALLOW = "allow";
constexpr const char* DENY = "deny";

/// The notification permission. Nothing is ever posted on a desktop, so it is granted without troubling the player.
///
/// `standin notifications deny` refuses it and `allow` grants it, as the system's settings would; with `dismiss` the
/// prompt is closed unanswered. In these modes the settings page is left at once, as it was found.
class NotificationStandIn : public StandIn, public NotificationPermission {
 public:
  NotificationStandIn() : StandIn({ALLOW, DENY, "dismiss"}) {
    Native().Define("android.app.Activity", "startActivity", [this](const Json&) { OpenSettingsPage(); });
  }

  void SetMode(const std::string& text) override {
    StandIn::SetMode(text);
    if (Mode() == ALLOW || (Mode() == DENY && Status() == PermissionStatus::Allowed)) Answer(Mode());
  }

  PermissionStatus Status() const override {
    if (_isPending) return PermissionStatus::RequestPending;
    const std::string answer = ServiceRecords::Instance().Get(ANSWER_KEY);
    if (answer.empty()) return PermissionStatus::NotRequested;
    return answer == ALLOW ? PermissionStatus::Allowed : PermissionStatus::Denied;
  }

  bool ShouldShowRationale() const override { return Status() == PermissionStatus::Denied; }

  void Request() override {
    _isPending = true;
    if (Mode() != SILENT) PostToMainThread([this] { Answer(Mode() == ASK ? ALLOW : Mode()); });
  }

 private:
  void OpenSettingsPage() {
    if (Mode() == SILENT) return;
    if (Mode() != ASK) return PostToMainThread(ReturnToGame);
    StandInSheet::Show("Platform/NotificationSheet", [this](const std::optional<std::string>& consent) {
      Answer(consent ? ALLOW : DENY);
      ReturnToGame();
    });
  }

  /// On a phone that page is another app, and the game learns of its end by coming back to the foreground.
  static void ReturnToGame() {
    App().SetPaused(true);
    App().SetPaused(false);
  }

  void Answer(const std::string& answer) {
    _isPending = false;
    if (answer == ALLOW || answer == DENY) ServiceRecords::Instance().Set(ANSWER_KEY, answer);
  }

  bool _isPending = false;
};

const StandInRegistration<NotificationStandIn> REGISTRATION(NAME);

}  // namespace

NotificationPermission& Notifications() { return GetStandIn<NotificationStandIn>(NAME); }

}  // namespace platform
