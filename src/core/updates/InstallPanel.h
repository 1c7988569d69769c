#pragma once

#include "engine/scene/Component.h"

/// Offers to install a version that has been downloaded.
class InstallPanel : public engine::Component {
 public:
  static inline bool HasShowedThisLaunch = false;

  static void Show();

 private:
  void OnCreate() override;
  void Answer(bool installNow);
};
