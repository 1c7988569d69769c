/*
 * Moves objects along Bezier curves whose ends are taken from marker nodes. Fly checks the index,
 * adapts all the paths on the first valid call, then either launches its own object after a short
 * delay or loads a burst of instances that destroy themselves on arrival.
 */
#include "core/effects/AnimCurveFly.h"

#include <utility>

#include "core/assets/AddressableUtils.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "platform/RandomSource.h"

using namespace engine;

ENGINE_COMPONENT(AnimCurveFly);

namespace {

constexpr float START_DELAY = 0.01f;

// Points are stored as start, controls, end, but LocalPath takes the end first. The scatter shifts
// only the start, so a burst spreads out and then gathers at one end.
Tween Launch(ObjectRef object, const CurveParam& flight, Vec3 scatter) {
  const auto& [start, control1, control2, end] = flight.Points;
  object->SetLocalPosition(start + scatter);
  return tween::LocalPath(object, {end, control1, control2}, flight.Duration, tween::PathType::CubicBezier)
      .SetEase(flight.SpeedCurve);
}

}  // namespace

void CurveParam::Bind(Fields& fields) {
  fields("StartNode", StartNode);
  fields("EndNode", EndNode);
  fields("Duration", Duration);
  fields("SpeedCurve", SpeedCurve);
  fields("Points", Points);
}

void AnimCurveFly::Bind(Fields& fields) {
  fields("FlyParamList", FlyParamList);
  fields("IsCreate", IsCreate);
  fields("FlyObjPath", FlyObjPath);
  fields("Count", Count);
  fields("RandomOffsetX", RandomOffsetX);
  fields("RandomOffsetY", RandomOffsetY);
}

bool AnimCurveFly::OnMessage(std::string_view method, const std::string& argument) {
  if (method != "Fly") return false;
  // An empty argument means flight 0 and "2" means flight 2. Text that is not a number makes stoi
  // throw.
  Fly(argument.empty() ? 0 : std::stoi(argument));
  return true;
}

Task<> AnimCurveFly::Fly(int paramIndex) {
  if (!CheckIndex(paramIndex)) co_return;
  // Runs once for all flights, so markers that move later are not followed.
  if (!std::exchange(_isAdapt, true)) Adapt();
  // A copy, so the flight stays intact across the wait below even if the list changes.
  const CurveParam flight = FlyParamList[paramIndex];
  if (IsCreate) co_return FlyInstances(flight);
  co_await Seconds(START_DELAY);
  Launch(Object(), flight, Vec3(0));
}

bool AnimCurveFly::CheckIndex(int index) const {
  const bool isValid = index >= 0 && index < std::ssize(FlyParamList);
  if (!isValid) Log::Error("FlyParamIndex is invalid");
  return isValid;
}

void AnimCurveFly::Adapt() {
  for (CurveParam& flight : FlyParamList) {
    const auto [oldStart, control1, control2, oldEnd] = flight.Points;
    const Vec3 start = GetLocalPos(flight.StartNode->Position());
    const Vec3 end = GetLocalPos(flight.EndNode->Position());
    // Along one axis, points 0, 2, 8, 10 with markers at 5 and 25 become 5, 7, 23, 25.
    flight.Points = {start, start + (control1 - oldStart), end + (control2 - oldEnd), end};
  }
}

void AnimCurveFly::FlyInstances(const CurveParam& flight) {
  // Captures nothing of this component: the burst belongs to the parent and may outlive it.
  const auto arrived = [flight, rangeX = RandomOffsetX, rangeY = RandomOffsetY](ObjectRef instance) {
    // A load that yields no object is skipped, and the rest of the burst goes on.
    if (!instance) return;
    const int dx = platform::Random().Range(-rangeX, rangeX);
    const int dy = platform::Random().Range(-rangeY, rangeY);
    Launch(instance, flight, Vec3(dx, dy, 0)).OnComplete([instance] { instance->Destroy(); });
  };
  for (int i = 0; i < Count; ++i) {
    // Instances share this object's parent because Points are in that parent's space. A Count of 0
    // loads none.
    AddressableUtils::AsyncLoadAsSceneObject(FlyObjPath, Object()->Parent()).OnCompleted(Lifetime::Forever(), arrived);
  }
}
