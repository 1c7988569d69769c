#pragma once

#include "engine/scene/Component.h"

/// Asks a new player to accept the privacy policy.
class PrivacyPanel : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  void Accept();
};
