#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Asks the player to allow notifications, and leads to the system's page for that.
class PushGuideDialog : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Permissions/Prefabs/PushGuideDialog.prefab";

  /// While notifications are off, by the remote schedule: days before the first showing, days between two, most in all.
  static bool IsPushGuideDialogShouldShow();
  /// Counts the showing, however it is answered. The dialog destroys itself when it is done.
  static engine::Task<engine::Handle<PushGuideDialog>> Show(engine::ObjectRef parent);

 private:
  void OnStart() override;
  void OnYes();
  void OnApplicationPause(bool isPaused);
  void Close(const char* event);

  /// The system's page is open and the player has not come back yet.
  bool _isRequesting = false;
};
