/*
 * Advances tweens, sequences and skeleton clips in steps of a hundredth of a second and compares
 * positions with values worked out by hand. Making a tween is enough to start it, and Pass then
 * carries it on. Tests that need simple fractions ask for linear easing.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
 protected:
  void TearDown() override { Engine::Shutdown(); }

  // Rounds the number of frames, since a product just below a whole number would otherwise lose a
  // step.
  static void Pass(float seconds) {
    for (long frames = std::lround(seconds * 100); frames > 0; --frames) Engine::Step(0.01f);
  }
  Tween MoveX(float to, float seconds) { return tween::LocalMoveX(object, to, seconds).SetEase(Ease::Linear); }
  float X() const { return object->AnchoredPosition.x; }

  ObjectRef object = SceneObject::Create("a");
};

TEST_F(TweenTest, AStepReadsItsStartWhenItStarts) {
  tween::LocalMoveX(object, 10, 1).SetDelay(1);
  Pass(0.5f);
  object->AnchoredPosition.x = 2;
  Pass(1);
  // The delay takes 1 of the 1.5 seconds, so the move is half way. It starts from 2, not 0, and
  // the default ease has covered 0.75 of the 8 units: 2 + 6 = 8.
  EXPECT_NEAR(X(), 2 + 8 * 0.75f, 1e-3);
}

TEST_F(TweenTest, SequencesNestJoinLoopAndCallBack) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  // The joined scaling makes the inner part 2 seconds long, so two loops of 2 + 1 last 6. At 3.5
  // the second loop is half a second into its first move, again from 0, hence 5.
  const Sequence inner = Sequence(object).Append(MoveX(10, 1)).Join(tween::Scale(object, 2, 2)).AppendCallback(look);
  const Tween outer = Sequence(object).Append(inner).Append(MoveX(30, 1)).SetLoops(2).OnComplete(look);
  EXPECT_EQ(outer.Duration(), 6);
  Pass(3.5f);
  EXPECT_NEAR(X(), 5, 1e-3);
  outer.Complete();
  EXPECT_THAT(seen, ElementsAre(10, 10, 30));
}

TEST_F(TweenTest, AYoyoComesBackThroughEveryStep) {
  Sequence(object).Append(MoveX(10, 1)).Append(MoveX(30, 1)).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
  Pass(0.5f);
  // A round takes 2 seconds and is sampled at 0.5 and 1.5: forward gives 5, 20, backward 20, 5,
  // then forward again.
  for (const float expected : {5, 20, 20, 5, 5, 20}) {
    EXPECT_NEAR(X(), expected, 1e-2);
    Pass(1);
  }
}

TEST_F(TweenTest, KillingStopsASequenceAtOnceWithoutCompletion) {
  const Sequence sequence(object);
  // The move has no length and would fall due in the same step, so the kill must take effect
  // before the next item.
  sequence.AppendCallback([=] { sequence.Kill(); }).Append(MoveX(10, 0)).OnComplete([] { FAIL(); });
  Pass(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ACubicPathTakesTheEndFirst) {
  // The points are the end and then the two control points. Half way from (0, 0), x is (3 * 8 + 8)
  // / 8 = 4 and y is (3 * 4 + 3 * 4) / 8 = 3.
  tween::LocalPath(object, {{8, 0, 0}, {0, 4, 0}, {8, 4, 0}}, 1, tween::PathType::CubicBezier).SetEase(Ease::Linear);
  Pass(0.5f);
  EXPECT_NEAR(glm::distance(object->AnchoredPosition, {4, 3}), 0, 1e-2);
  Pass(0.5f);
  EXPECT_EQ(object->AnchoredPosition, Vec2(8, 0));
}

TEST_F(TweenTest, ASkeletonPlaysFromItsRestPoseAndFiresEachEventOnceALoop) {
  Templates::Define("Figure", R"({"name": "figure", "children": [{"name": "arm", "object": {"pos": [100, 0]}}],
      "components": [{"type": "Skeleton", "fields": {"Clips": {
        "wave": {"Tracks": {"arm": {"x": [[0, 0], [1, 10, "Linear"]]}}, "Events": [{"Time": 0, "Name": "go"}]},
        "still": {"Length": 1}}}}]})");
  const auto figure = Templates::Instantiate("Figure")->Get<Skeleton>();
  int events = 0;
  figure->OnEvent.Add([&] { ++events; });
  const Task<> firstRound = figure->Play("wave", true);
  Pass(2.5f);
  EXPECT_FALSE(firstRound.IsRunning());
  // Rounds began at 0, 1 and 2 seconds, though the task ended with the first. The track adds to
  // the rest pose, 100 + 5, and a clip without that track puts the arm back to 100.
  EXPECT_EQ(events, 3);
  EXPECT_NEAR(figure->Find("arm")->AnchoredPosition.x, 105, 0.01);
  figure->Play("still");
  EXPECT_EQ(figure->Find("arm")->AnchoredPosition.x, 100);
}

}  // namespace
}  // namespace engine
