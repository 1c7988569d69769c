#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Emits small sprites and moves them, in its object's own units: pixels on a canvas, world units on the board.
/// It only simulates. `UiParticles` draws it on a canvas and `WorldParticles` among the sprites; either stands on the
/// same object. Where a field is a range, give [least, most] or one number.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 Position, Velocity;
    float Size, Angle, Spin, Age, Life;
    Color Tint;
    uint32_t Variant;
  };

  /// Each particle takes one of the sprites and one of the colours.
  std::vector<SpriteRef> Sprites;
  std::vector<Color> Colors = {Color()};
  bool Additive = false;
  /// Starts whenever the object becomes active.
  bool AutoPlay = true;
  /// Emission lasts `Duration` after `Delay`, and with `Loop` starts over.
  bool Loop = false;
  float Delay = 0;
  float Duration = 1;
  /// Particles at the start of each round, and per second.
  int Burst = 0;
  float Rate = 0;
  /// They are born within a box of this size, plus a ring of this radius range in the direction they fly.
  Vec2 Area{0};
  Vec2 Radius{0};
  Vec2 Life{1};
  Vec2 Speed{0};
  /// Degrees, anticlockwise from the right.
  Vec2 Direction{0, 360};
  /// The width; the height follows from the sprite.
  Vec2 Size{20};
  Vec2 Angle{0};
  Vec2 Spin{0};
  Vec2 Gravity{0};
  /// How quickly speed is lost: by a factor of e in 1 / `Drag` seconds.
  float Drag = 0;
  /// Factors spread evenly over a particle's life.
  std::vector<float> SizeOverLife = {1};
  std::vector<float> AlphaOverLife = {1, 1, 0};
  /// Turns each particle so that its sprite's top leads.
  bool FaceMotion = false;
  /// Turns per second about its own long axis, as paper falls.
  float Flutter = 0;
  /// Leaves the particles behind when the object moves.
  bool Trail = false;

  /// Starts emitting, or goes on after a pause.
  void Play();
  void Pause() { _paused = true; }
  /// Stops emitting. The particles live out their time.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }

  /// One particle as it looks now, in the object's space.
  struct Look {
    const Sprite* Picture;
    Vec2 Center, Right, Up;
    Color Tint;
  };
  const std::vector<Particle>& Particles() const { return _particles; }
  Look LookOf(const Particle& particle) const;
  /// Adds every particle to a list whose transform is the object's.
  void Draw(DrawList& list, Color tint) const;

 private:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Move(float delta);
  void Emit(float delta);
  void Spawn();

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _paused = false;
  bool _burstDue = false;
  float _time = 0;
  float _owed = 0;
  Vec3 _lastPosition{0};
};

}  // namespace engine
