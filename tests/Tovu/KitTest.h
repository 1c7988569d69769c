#pragma once

#include "tests/support/GameTest.h"

/// The running game with an empty canvas over it, on which a test puts what it tries out.
class KitTest : public GameTest {
 protected:
  void SetUp() override;

  /// Instantiates a template on that canvas.
  engine::ObjectRef Put(std::string_view key);

  engine::ObjectRef _canvas;
};
