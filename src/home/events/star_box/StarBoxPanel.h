#pragma once

#include "engine/scene/Component.h"

/// Tells what the star box is, and how full.
class StarBoxPanel : public engine::Component {
 public:
  static void Show();

 private:
  void OnStart() override;
  void CloseUI();
};
