#pragma once

#include "engine/scene/Component.h"

/// Invites the player to fetch a newer version from the store.
class PushUpdatePanel : public engine::Component {
 public:
  static void Show();

 private:
  void OnCreate() override;
  void OnUpdateClicked();
  void OnClosedClicked();
};
