#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Explains the request for tracking consent before the system asks it.
class AttPanel : public engine::Component {
 public:
  engine::Event<> OnContinueClickEvent;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnContinueClicked();

  engine::Handle<engine::Text> _attContent;
};
