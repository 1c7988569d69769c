/*
 * Gives UI tests a root canvas that takes touches, a simulated finger and a log of clicked
 * buttons. Input calls only queue what happens; Frames steps the engine, which delivers it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

/// A screen canvas at the design's size, and a finger.
class UiTest : public testing::Test {
 protected:
  static constexpr Vec2 MIDDLE{375, 667};

  UiTest() {
    Root->Add<Canvas>();
    Root->Add<Raycaster>();
  }
  ~UiTest() override {
    // Members outlive this body, so Clicks still exists while the engine shuts down objects whose
    // handlers point to it. The size is put back because a test may have resized the screen.
    Engine::Shutdown();
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
  }

  static void Frames(int count = 1) {
    while (count-- > 0) Engine::Step(1.0f / 60);
  }

  static ObjectRef Box(std::string name, ObjectRef parent, Vec2 size, Vec2 position = Vec2(0)) {
    const ObjectRef box = SceneObject::Create(std::move(name), parent);
    box->SizeDelta = size;
    box->AnchoredPosition = position;
    return box;
  }

  ObjectRef AddButton(std::string name, ObjectRef parent, Vec2 size, Vec2 position = Vec2(0)) {
    const ObjectRef box = Box(name, parent, size, position);
    box->Add<Image>();
    // The handler keeps its own copy of the name, as it runs long after this call.
    box->Add<Button>()->OnClick.Add([this, name] { Clicks.push_back(name); });
    return box;
  }

  /// Down and up between two frames, as a quick click is.
  static void Tap(Vec2 point) {
    Input::PressFinger(0, point);
    Input::ReleaseFinger(0, point);
    // One frame delivers the press and the next the release.
    Frames(2);
  }

  static void Drag(Vec2 from, Vec2 way, int frames = 10) {
    Input::PressFinger(0, from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      // The last step lands on the end point, so the release adds no movement.
      Input::MoveFinger(0, from + way * (static_cast<float>(i) / frames));
      Frames();
    }
    Input::ReleaseFinger(0, from + way);
    Frames();
  }

  ObjectRef Root = SceneObject::Create("Canvas");
  std::vector<std::string> Clicks;
};

}  // namespace engine
