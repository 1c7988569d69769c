#pragma once

#include "engine/tasks/Task.h"
#include "settings/about/AboutPage.h"

/// The about page of the game's settings.
class AboutDialog : public AboutPage {
 public:
  static constexpr const char* PATH = "Tovu/Settings/Prefabs/AboutDialog.prefab";

  static engine::Task<engine::Handle<AboutDialog>> Show(engine::ObjectRef parent);

 private:
  void Close() override;
};
