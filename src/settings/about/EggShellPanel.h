#pragma once

#include "engine/scene/Component.h"

/// The greeting hidden behind the version number of an about page.
class EggShellPanel : public engine::Component {
 private:
  void OnCreate() override;
};
