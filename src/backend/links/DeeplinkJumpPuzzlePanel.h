#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// Offers the jump to a later level that a bonus link holds. Closing it leaves the link good for later.
class DeeplinkJumpPuzzlePanel : public engine::Component {
 public:
  static engine::Handle<DeeplinkJumpPuzzlePanel> Show(int level);

  /// Counted from 1.
  int Level = 0;
  /// Raised before the jump.
  engine::Event<> OnClickJumpCallback;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnClickJumpBtn();
  void ClosePanel();

  engine::ObjectRef _bg;
  engine::Handle<engine::Button> _getBtn;
};
