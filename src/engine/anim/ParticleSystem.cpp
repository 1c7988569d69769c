/*
 * Simulates particles in the space of their object and turns them into quads. Each frame
 * OnLateUpdate first moves and ages the living ones, then Emit works out how many are due and
 * Spawn rolls their values. Drawing changes no particle: LookOf derives position, axes and colour
 * from the particle's age and its stored Variant, and Draw builds the corners from that.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Particles have dice of their own, so that an effect never changes what the game draws next.
std::minstd_rand dice;

float Within(Vec2 range) { return Lerp(range.x, range.y, std::generate_canonical<float, 24>(dice)); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Needs a share from 0 to 1 and at least one value. For {1, 1, 0} at 0.75 the place is 1.5,
// halfway between the second and third values, which gives 0.5. At the very end the next index is
// held to the last value.
float Sample(const std::vector<float>& values, float share) {
  const float place = share * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Fields& fields) {
  fields("Sprites", Sprites);
  fields("Colors", Colors);
  fields("Additive", Additive);
  fields("AutoPlay", AutoPlay);
  fields("Loop", Loop);
  fields("Delay", Delay);
  fields("Duration", Duration);
  fields("Burst", Burst);
  fields("Rate", Rate);
  fields("Area", Area);
  fields("Radius", Radius);
  fields("Life", Life);
  fields("Speed", Speed);
  fields("Direction", Direction);
  fields("Size", Size);
  fields("Angle", Angle);
  fields("Spin", Spin);
  fields("Gravity", Gravity);
  fields("Drag", Drag);
  fields("SizeOverLife", SizeOverLife);
  fields("AlphaOverLife", AlphaOverLife);
  fields("FaceMotion", FaceMotion);
  fields("Flutter", Flutter);
  fields("Trail", Trail);
  // Without sprites Spawn makes nothing, so the remainder by Colors.size() and the sampling of an
  // empty list are never reached.
  if (Sprites.empty() || Colors.empty() || SizeOverLife.empty() || AlphaOverLife.empty()) {
    Sprites.clear();
    throw std::runtime_error("Sprites, Colors, SizeOverLife and AlphaOverLife each need an item");
  }
}

void ParticleSystem::OnEnable() {
  if (AutoPlay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // After a pause the effect goes on where it was, if it was still emitting or had particles left.
  // Otherwise a round begins, except that a running loop is not restarted.
  if (std::exchange(_paused, false) && IsPlaying()) return;
  if (_emitting && Loop) return;
  _emitting = _burstDue = true;
  // The delay is counted as negative time, and Emit makes nothing until it reaches zero.
  _time = -Delay;
  _owed = 0;
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying() || Time::Delta <= 0) return;
  // Moving comes first, so new particles are drawn once where they were born, at age 0.
  Move(Time::Delta);
  if (_emitting) Emit(Time::Delta);
}

void ParticleSystem::Move(float delta) {
  Vec2 leftBehind(0);
  // The object's former position, seen from where it is now, is the shift that keeps particles in
  // place. If it moved 10 to the right, unturned and unscaled, they move by -10.
  if (Trail) leftBehind = Object()->ToLocal(std::exchange(_lastPosition, Object()->Position()));
  // Exponential, so the loss does not depend on the frame rate: a Drag of 2 over half a second
  // keeps 1/e of the speed in one step or in ten.
  const float kept = std::exp(-Drag * delta);
  for (Particle& particle : _particles) {
    particle.Age += delta;
    particle.Velocity = (particle.Velocity + Gravity * delta) * kept;
    particle.Position += particle.Velocity * delta + leftBehind;
    particle.Angle += particle.Spin * delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::Emit(float delta) {
  _time += delta;
  if (_time < 0) return;
  if (std::exchange(_burstDue, false)) _owed += static_cast<float>(Burst);
  // The fraction is carried over: at a Rate of 30 and steps of 0.02 s, 0.6 is owed and none
  // appear, then 1.2 is owed, one appears and 0.2 remains.
  for (_owed += Rate * delta; _owed >= 1; _owed -= 1) Spawn();
  if (_time < Duration) return;
  // Later rounds start at 0 and not at -Delay, so the delay comes before the first round alone.
  _time = 0;
  _emitting = _burstDue = Loop;
}

void ParticleSystem::Spawn() {
  if (Sprites.empty()) return;
  const Vec2 heading = Heading(Within(Direction));
  const Vec2 spot{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
  // Life is at least one step, which is above zero here, so LookOf can divide by it.
  _particles.push_back({
      .Position = spot * Area + heading * Within(Radius),
      .Velocity = heading * Within(Speed),
      .Size = Within(Size),
      .Angle = Within(Angle),
      .Spin = Within(Spin),
      .Age = 0,
      .Life = std::max(Within(Life), Time::Delta),
      .Tint = Colors[dice() % Colors.size()],
      .Variant = static_cast<uint32_t>(dice()),
  });
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
  const Sprite& sprite = *Sprites[particle.Variant % Sprites.size()];
  const float share = particle.Age / particle.Life;
  const float half = particle.Size * Sample(SizeOverLife, share) / 2;
  const bool faces = FaceMotion && particle.Velocity != Vec2(0);
  const Vec2 up = faces ? glm::normalize(particle.Velocity) : Heading(particle.Angle + 90);
  const float phase = static_cast<float>(particle.Variant % 1000);
  // Narrows the width through zero to its mirror image and back, which looks like turning. The
  // phase from Variant keeps particles out of step.
  const float turned = Flutter > 0 ? std::cos(phase + particle.Age * Flutter * 2 * std::numbers::pi_v<float>) : 1;
  return {&sprite, particle.Position, Vec2(up.y, -up.x) * half * turned, up * half * sprite.Size.y / sprite.Size.x,
          particle.Tint.WithAlpha(particle.Tint.A * Sample(AlphaOverLife, share))};
}

void ParticleSystem::Draw(DrawList& list, Color tint) const {
  if (Additive) list.SetBlend(BlendMode::Additive);
  const size_t first = list.Primitives().size();
  for (const Particle& particle : _particles) {
    const Look look = LookOf(particle);
    const Sprite& sprite = *look.Picture;
    const auto corner = [&](float x, float y) {
      // The quad covers just the trimmed part, placed within the full sprite: in a width of 100, a
      // trim starting at 20 gives a reach of -0.6.
      const Vec2 point = sprite.Trim.Min() + sprite.Trim.Size() * Vec2(x, y);
      const Vec2 reach = point / sprite.Size * 2.f - 1.f;
      return Vertex{look.Center + look.Right * reach.x + look.Up * reach.y, sprite.UvAt(point), look.Tint * tint};
    };
    list.AddQuad(sprite.Texture.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  }
  list.ShareLevel(first);
  list.SetBlend(BlendMode::Alpha);
}

}  // namespace engine
