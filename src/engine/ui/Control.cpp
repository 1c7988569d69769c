#include "engine/ui/Control.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// A control gives way by a share of its size, but a wide one by no more than some units.
constexpr float GREATEST_SHRINK = 0.08f;
constexpr float GREATEST_GIVE = 18;
/// Anything taller is a backdrop that closes or goes on, and must not be seen to shrink.
constexpr float TALLEST_THAT_GIVES = 400;

constexpr float SINK_SECONDS = 0.06f;
constexpr float SPRING_SECONDS = 0.28f;
/// In radians: through rest, a little beyond, and back to rest.
constexpr float SPRING_SWING = 4.712f;

}  // namespace

void Control::Bind(Fields& fields) {
  fields("Interactable", Interactable);
  fields("PressEffect", PressEffect);
}

bool Control::Reacts() const { return IsRunning() && Interactable && CanvasGroup::AllowsInteraction(*Object()); }

void Control::OnPointerDown(const PointerEvent&) { SetPressed(Reacts()); }

void Control::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Control::OnDisable() { SetPressed(false); }

void Control::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  _depthAtChange = PressDepth();
  _changedAt = Time::RealNow;
  _pressed = pressed;
}

float Control::PressDepth() const {
  const auto elapsed = static_cast<float>(Time::RealNow - _changedAt);
  if (_pressed) return Lerp(_depthAtChange, 1.f, Clamp01(elapsed / SINK_SECONDS));
  const float t = Clamp01(elapsed / SPRING_SECONDS);
  return _depthAtChange * (1 - t) * std::cos(t * SPRING_SWING);
}

float Control::PressScale(Vec2 size) const {
  if (!PressEffect || size.y > TALLEST_THAT_GIVES) return 1;
  return 1 - PressDepth() * std::min(GREATEST_SHRINK, GREATEST_GIVE / std::max({size.x, size.y, 1.f}));
}

}  // namespace engine
