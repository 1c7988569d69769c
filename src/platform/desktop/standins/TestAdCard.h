#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace platform {

/// The full-screen test ad. It counts down in real time, since the game's time stands still, and can then be closed.
class TestAdCard : public engine::Component {
 public:
  /// Makes the card over whatever is on screen. It outlives scenes.
  static engine::Handle<TestAdCard> Show(bool isRewarded);

  engine::Event<> OnClosed;

 private:
  void OnStart() override { CountDown(); }
  engine::Task<> CountDown();
  void Close();
};

}  // namespace platform
