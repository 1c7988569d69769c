#include "engine/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float LONGEST_FRAME = 1.0f / 3;

void AdvanceTime(float realSeconds) {
  ++Time::Frame;
  Time::RealDelta = realSeconds;
  Time::Delta = std::min(realSeconds, LONGEST_FRAME) * Time::Scale;
  Time::RealNow += Time::RealDelta;
  Time::Now += Time::Delta;
}

}  // namespace

void Engine::Step(float realSeconds) {
  AdvanceTime(realSeconds);
  OnFrameBegin();
  Input::BeginFrame();
  Pointers::Dispatch();
  Assets::CompleteLoads();
  Scene::RunStarts();
  Scene::RunUpdates();
  Scheduler::Run(Wait::Phase::Update);
  Scene::RunStarts();
  Tween::AdvanceAll();
  Scene::RunLateUpdates();
  Scheduler::Run(Wait::Phase::EndOfFrame);
  Scene::RunDestructions();
  // Nothing is drawn before its first-run hook has set it up.
  Scene::RunStarts();
  Layout::ArrangeAll();
}

void Engine::Shutdown() {
  Scene::DestroyAll(false);
  Scene::DestroyAll(true);
  Scheduler::EndAll();
  Tween::DropAll();
  Assets::DropLoads();
  // What the last hooks and scope guards have made.
  Scene::DestroyAll(true);
  Input::Reset();
  Pointers::Reset();
}

}  // namespace engine
