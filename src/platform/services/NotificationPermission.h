#pragma once

namespace platform {

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedForGood, RequestPending, BlockedForApp };

/// The player's leave to post notifications.
class NotificationPermission {
 public:
  virtual ~NotificationPermission() = default;

  virtual PermissionStatus Status() const = 0;
  /// Whether the system wants the game to explain itself before it asks.
  virtual bool ShouldShowRationale() const = 0;
  /// Prompts the player. The status is RequestPending until there is an answer.
  virtual void Request() = 0;
};

NotificationPermission& Notifications();

}  // namespace platform
