/*
 * Checks when a text reports problems and how soon a changed field is seen. The fixture puts one
 * text into a canvas, in a box of 200 by 50, and the tests change its fields and then run frames
 * or take a shot.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using testing::HasSubstr;

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    Problems::Clear();
    const ObjectRef canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    text = SceneObject::Create("Title", canvas)->Add<Text>();
    text->Object()->SizeDelta = {200, 50};
  }
  void TearDown() override { Engine::Shutdown(); }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(1.f / 60);
  }

  Handle<Text> text;
};

TEST_F(TextTest, OnlyASettledTextIsAProblem) {
  const std::string tooLong(200, 'W');
  text->Content = tooLong;
  // After a single frame the overlong text does not count yet, so a passing state is not reported.
  // Five frames are enough to settle.
  RunFrames(1);
  text->Content = "Fits";
  RunFrames(5);
  EXPECT_THAT(Problems::All(), testing::IsEmpty());

  text->Content = tooLong + "\U0010FF00";
  RunFrames(5);
  EXPECT_THAT(Problems::All(), testing::ElementsAre(HasSubstr("U+10FF00"), HasSubstr("Canvas/Title overflows")));
}

TEST_F(TextTest, AChangedFieldShowsInTheNextFrame) {
  const auto count = [](uint32_t pixel) { return std::ranges::count(TakeShot().Pixels, pixel); };
  constexpr uint32_t WHITE = 0xffffffff, RED = 0xffff0000;
  text->Content = "I";
  RunFrames(1);
  const auto oneLetter = count(WHITE);
  EXPECT_GT(oneLetter, 0);
  // No frame is run before the shot, so the change must show by itself. The space adds no white
  // pixels, hence exactly twice as many.
  text->Content = "I I";
  EXPECT_EQ(count(WHITE), 2 * oneLetter);
  text->OutlineWidth = 3;
  text->OutlineColor = {1, 0, 0, 1};
  EXPECT_GT(count(RED), 0);
}

}  // namespace
}  // namespace engine
