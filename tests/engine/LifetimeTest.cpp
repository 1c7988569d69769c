// What happens to handles, hooks, tasks, tweens, loads and events when their object goes.

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Outlives each test, so SetUp has to empty it.
std::vector<std::string> story;

// Sixty frames make one second of unscaled time, so a wait of 0.5 ends with the 30th frame.
void Frames(int count) {
  while (count-- > 0) Engine::Step(1.0f / 60);
}

// Writes what happens to it into the story, under the name of its object. Its coroutines come in
// two kinds that end differently: the Task goes on while the object is inactive, the Routines
// stop.
class Probe : public Component {
 public:
  Task<int> Answer(float seconds) {
    // Runs when the coroutine's locals go, be it after co_return or because the owner was
    // destroyed in the middle of the wait.
    const ScopeGuard guard([this] { Tell("guard"); });
    co_await Seconds(seconds);
    Tell("resumed");
    co_return 42;
  }
  Routine Blink() {
    for (;;) {
      Tell("blink");
      co_await NextFrame();
    }
  }
  // The routine gets as far as its next wait after switching off its own object, so "hidden" is
  // told and "resumed" is not.
  Routine HideSelf() {
    SetActive(false);
    Tell("hidden");
    co_await NextFrame();
    Tell("resumed");
  }
  void Tell(const std::string& what) { story.push_back(Object()->Name + " " + what); }

  // Off by default, so that hooks do not mix into the stories of tests about other things.
  bool TellsHooks = false;

 private:
  void Bind(Fields& fields) override { fields("TellsHooks", TellsHooks); }
  void Hook(const std::string& name) {
    if (TellsHooks) Tell(name);
  }
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
};
ENGINE_COMPONENT(Probe);

class LifetimeTest : public testing::Test {
 protected:
  void SetUp() override {
    story.clear();
    Problems::Clear();
    // The child b starts inactive: it gets its create and destroy hooks but no enable, start or
    // disable.
    Templates::Define("Pair", R"({"name": "a", "components": [{"type": "Probe", "fields": {"TellsHooks": true}}],
        "children": [{"name": "b", "object": {"active": false},
                      "components": [{"type": "Probe", "fields": {"TellsHooks": true}}]}]})");
  }
  void TearDown() override { Engine::Shutdown(); }

  // Initialized before SetUp runs, so nothing told during creation would survive the clearing of
  // the story.
  ObjectRef object = SceneObject::Create("a");
  Handle<Probe> probe = object->Add<Probe>();
};

TEST_F(LifetimeTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const ObjectRef pair = Templates::Instantiate("Pair.prefab");
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("b create", "a create", "a enable"));
  const ObjectRef child = pair->Find("b");
  // Only requests the end: the handle to the child still holds, and the next frame even runs the
  // start hook of a before taking both away.
  pair->Destroy();
  EXPECT_TRUE(child);
  Frames(1);
  EXPECT_THAT(story, ElementsAre("a start", "a disable", "a destroy", "b destroy"));

  // Even if the newcomer takes over a freed slot, the old handles must stay empty instead of
  // pointing to it.
  SceneObject::Create("takes the freed slot");
  EXPECT_FALSE(pair || child);
  EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(LifetimeTest, ATaskSurvivesDeactivationAndARoutineDoesNot) {
  probe->Blink();
  probe->Answer(0.5f);
  probe->HideSelf();
  // One frame short of the half second that Answer waits. Blink told once, up to its first wait,
  // and was stopped when HideSelf switched the object off.
  Frames(29);
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("a blink", "a hidden"));
  Frames(1);
  EXPECT_THAT(story, ElementsAre("a resumed", "a guard"));
  EXPECT_EQ(Scheduler::Count(), 0);
}

// Turns the outcome of a task into a line of the story, so a cancellation shows up as the text of
// its exception.
Task<> Report(Task<int> task) {
  try {
    const int value = co_await task;
    story.push_back(std::to_string(value));
  } catch (const std::exception& error) {
    story.emplace_back(error.what());
  }
}

TEST_F(LifetimeTest, DestroyingTheOwnerRunsGuardsAndCancelsWaiters) {
  const Task<int> answer = probe->Answer(1);
  // Two waiters share one task, and each must be released with an exception of its own when the
  // owner goes. Cancelling is no fault, so nothing is logged.
  Report(answer);
  Report(answer);
  object->Destroy();
  Frames(100);
  EXPECT_THAT(story, ElementsAre("a guard", "cancelled", "cancelled"));
  EXPECT_THAT(Problems::All(), IsEmpty());
}

// Takes the text by value, because a reference could dangle by the time the coroutine resumes.
Task<int> Fail(std::string why) {
  co_await NextFrame();
  throw std::runtime_error(why);
}

TEST_F(LifetimeTest, AnExceptionReachesTheWaiterOrElseTheLog) {
  // Only a failure that is awaited stays out of the log. Holding on to the task, as with kept,
  // does not count as awaiting it.
  Report(Fail("seen"));
  Fail("unseen");
  const Task<int> kept = Fail("kept");
  Frames(1);
  EXPECT_THAT(story, ElementsAre("seen"));
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("unseen"), HasSubstr("kept")));
}

TEST_F(LifetimeTest, ScaledTimeStopsAndRealTimeGoesOn) {
  // With the scale at 0 the task and the first tween stand still, and only the real time tween
  // arrives, hence (0, 1).
  Time::Scale = 0;
  probe->Answer(0.1f);
  tween::LocalMoveX(object, 1, 0.1f);
  tween::LocalMoveY(object, 1, 0.1f).SetRealTime();
  Frames(60);
  Time::Scale = 1;
  EXPECT_THAT(story, IsEmpty());
  EXPECT_EQ(object->AnchoredPosition, Vec2(0, 1));
}

TEST_F(LifetimeTest, ATweenDiesWithItsTargetEvenFromItsOwnCallback) {
  const ObjectRef other = SceneObject::Create("other");
  // The tween destroys its own target from its first update and must end without completing. The
  // sequence belongs to the other object, so it outlives the target of its step and still reaches
  // its callback.
  tween::Scale(object, 2, 1).OnUpdate([&] { object->Destroy(); }).OnComplete([] { story.emplace_back("complete"); });
  Sequence(other).Append(tween::MoveX(object, 5, 1)).AppendCallback([] { story.emplace_back("went on"); });
  Frames(61);
  EXPECT_THAT(story, ElementsAre("went on"));
  EXPECT_EQ(Tween::Count(), 0);
  EXPECT_THAT(Problems::All(), IsEmpty());
}

Task<> AwaitLoad(Load<ObjectRef> load) {
  const ObjectRef instance = co_await load;
  story.push_back("got " + instance->Name);
}

TEST_F(LifetimeTest, LoadsCompleteLaterInOrderAndNeverIntoADestroyedParent) {
  Templates::Define("Plain", R"({"name": "plain"})");
  AwaitLoad(Assets::Instantiate("Plain"));
  // This name was never defined, yet the load completes in its turn, with an empty reference.
  Assets::Instantiate("../Plain").OnCompleted(probe, [](ObjectRef got) { story.emplace_back(got ? "full" : "empty"); });
  EXPECT_THAT(story, IsEmpty());
  Frames(1);
  EXPECT_THAT(std::exchange(story, {}), ElementsAre("got plain", "empty"));

  Problems::Clear();
  // Requests the load and destroys its parent in one callback, so the load falls due when the
  // parent is gone. The waiter must not go on, and the one object left is the instance from the
  // first half.
  tween::Delay(object, 0, [&] {
    AwaitLoad(Assets::Instantiate("Plain", object));
    object->Destroy();
  });
  Frames(3);
  EXPECT_THAT(story, IsEmpty());
  EXPECT_EQ(Scene::ObjectCount(), 1);
  EXPECT_THAT(Problems::All(), IsEmpty());
}

TEST_F(LifetimeTest, AnEventRunsOverASnapshotAndSkipsDeadOwners) {
  auto event = std::make_unique<Event<int>>();
  auto owner = std::make_unique<Tracked>();
  // The first handler adds another, then destroys the owner of the second and the event itself.
  // The call still reaches the probe with 7, skips the dead owner and leaves the late handler out.
  event->Add([&] {
    event->Add([] { story.emplace_back("late"); });
    owner.reset();
    event.reset();
  });
  event->Add(owner.get(), [] { story.emplace_back("dead"); });
  event->Add(probe, [](int value) { story.push_back(std::to_string(value)); });
  (*event)(7);
  EXPECT_THAT(story, ElementsAre("7"));
}

TEST_F(LifetimeTest, ASceneLoadKeepsWhatPersistsAndAFailedOneKeepsAll) {
  // Starts as a child of the object that the load removes, so persisting must also protect it from
  // the end of its parent.
  const ObjectRef keeper = SceneObject::Create("keeper", object);
  keeper->Persist();
  Scene::Load("Missing");
  Frames(2);
  EXPECT_TRUE(object);

  probe->TellsHooks = true;
  Scene::Load("Pair");
  Frames(1);
  EXPECT_THAT(story, ElementsAre("a disable", "a destroy", "b create", "a create", "a enable", "a start"));
  EXPECT_TRUE(keeper && !object);
}

TEST_F(LifetimeTest, AFaultyTemplateNamesItsPlace) {
  Templates::Define("Faulty", R"({"name": "x", "source": "x.yaml:1", "object": {"anchor": "up"}, "components": [
      {"type": "Nonesuch", "source": "x.yaml:2"}, {"type": "Probe", "source": "x.yaml:3", "fields": {"Tells": 1}}]})");
  // Must go on after the first fault: each of the three is reported with the source mark of the
  // part it sits in.
  Templates::Check("Faulty");
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("x.yaml:2: unknown component Nonesuch"), HasSubstr("x.yaml:1"),
                                           HasSubstr("x.yaml:3: Probe: unknown field Tells")));
}

}  // namespace
}  // namespace engine
