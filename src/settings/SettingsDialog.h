#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The full-screen settings. Its template lists the rows, and each row knows what it does.
class SettingsDialog : public engine::Component {
 public:
  static constexpr const char* PATH = "Settings/SettingsDialog.prefab";

  static engine::Task<engine::Handle<SettingsDialog>> Show(engine::ObjectRef parent);
  static bool IsShowing() { return _isShowing; }

  void OnClickBackButton();

 private:
  void OnStart() override;
  void OnDestroy() override { _isShowing = false; }

  static inline bool _isShowing = false;
};
