// The floor's picture, drawn by the engine from objects.

#include <vector>

#include "bench/Bench.h"
#include "bench/FloorPicture.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

namespace bench {
namespace {

using engine::SceneObject;

// Builds the floor's picture as scene objects: a camera, one opaque backdrop and the blended
// quads, all cut from a shared atlas. A case holds one instance for its whole run and may call
// Move before a frame to shift quads, while MeasureFrames steps and draws. Positions come from
// FloorPicture, as in the plain GL floor, so the two costs can be compared.
class FloorScene {
 public:
  explicit FloorScene(bool perspective = false) {
    const engine::ObjectRef object = SceneObject::Create("Camera");
    const auto camera = object->Add<engine::Camera>();
    camera->Orthographic = !perspective;
    // Half of 750 by 1334 puts the camera at (375, 667), the middle of the picture, whose corner
    // lies at the origin.
    object->AnchoredPosition = engine::Vec2(SCREEN_WIDTH, SCREEN_HEIGHT) / 2.f;
    if (perspective) LookDownAsInALevel(*camera);

    const engine::TextureRef atlas = engine::Texture::FromBitmap(FloorPicture::Atlas());
    _backdrop = AddSprite(atlas, FloorPicture::BackdropUv(), {SCREEN_WIDTH, SCREEN_HEIGHT}, true);
    for (int i = 0; i < FloorPicture::QUADS; ++i) {
      _quads.push_back(AddSprite(atlas, FloorPicture::QuadUv(), FloorPicture::QuadAt(i, 0).Size(), false));
    }
    // Places all the quads, since those that a case does not move, as in OneMoving, would
    // otherwise get no position.
    Move(FloorPicture::QUADS);
  }
  // The body runs before the object references below are released. Objects that a case declares
  // after its scene have been let go by then.
  ~FloorScene() { engine::Engine::Shutdown(); }

  void Move(int quads) {
    // Advances once a call, however few quads move. MoveBackdrop reads it too, and its shift
    // alternates only if Move runs in between.
    ++_frame;
    for (int i = 0; i < quads; ++i) _quads[i]->AnchoredPosition = FloorPicture::QuadAt(i, _frame).Min();
  }

  /// Leaves the renderer nothing that it could keep from the last frame.
  void MoveBackdrop() { _backdrop->AnchoredPosition.x = _frame % 2 == 0 ? 0 : 0.25f; }

 private:
  static void LookDownAsInALevel(engine::Camera& camera) {
    constexpr float FIELD_OF_VIEW = 9, PITCH = 10;
    // The distance at which a view of 9 degrees spans the screen's height: 667 / tan(4.5 degrees),
    // about 8475. Going up by its sine part and back by its cosine part keeps the camera that far
    // from the picture's centre while it tilts by 10 degrees.
    const float distance = SCREEN_HEIGHT / (2 * std::tan(glm::radians(FIELD_OF_VIEW) / 2));
    camera.FieldOfView = FIELD_OF_VIEW;
    camera.Object()->Rotation.x = PITCH;
    camera.Object()->AnchoredPosition.y += distance * std::sin(glm::radians(PITCH));
    camera.Object()->Z = -distance * std::cos(glm::radians(PITCH));
  }

  static engine::ObjectRef AddSprite(engine::TextureRef atlas, engine::Rect uv, engine::Vec2 size, bool opaque) {
    const engine::ObjectRef object = SceneObject::Create("Sprite");
    object->Add<engine::SpriteRenderer>()->Sprite =
        std::make_shared<engine::Sprite>(engine::Sprite{.Texture = std::move(atlas),
                                                        .Uv = uv,
                                                        .Size = size,
                                                        .Trim = {0, 0, size.x, size.y},
                                                        .Pivot = {0, 0},
                                                        .PixelsPerUnit = 1,
                                                        .Opaque = opaque});
    return object;
  }

  engine::ObjectRef _backdrop;
  std::vector<engine::ObjectRef> _quads;
  int _frame = 0;
};

void EverythingMoving(benchmark::State& state) {
  FloorScene scene;
  MeasureFrames(state, {.TimesFloor = 1.2, .Allocations = 0}, [&] {
    scene.Move(FloorPicture::QUADS);
    scene.MoveBackdrop();
  });
}
BENCH_CASE(EverythingMoving, "engine: the floor's picture, all drawn anew");

void AllMoving(benchmark::State& state) {
  FloorScene scene;
  MeasureFrames(state, {.TimesFloor = 1.2, .Allocations = 0}, [&] { scene.Move(FloorPicture::QUADS); });
}
BENCH_CASE(AllMoving, "engine: the quads moving");

void AllMovingInPerspective(benchmark::State& state) {
  FloorScene scene(true);
  MeasureFrames(state, {.Allocations = 0}, [&] { scene.Move(FloorPicture::QUADS); });
}
BENCH_CASE(AllMovingInPerspective, "engine: the same, in perspective");

void OneMoving(benchmark::State& state) {
  FloorScene scene;
  // Shifts quad 0 alone; the other 199 keep the places that the constructor gave them.
  MeasureFrames(state, {.Allocations = 0}, [&] { scene.Move(1); });
}
BENCH_CASE(OneMoving, "engine: one quad moving");

void ClockTicking(benchmark::State& state) {
  const FloorScene scene;
  const engine::ObjectRef canvas = SceneObject::Create("Canvas");
  canvas->Add<engine::Canvas>();
  const auto clock = SceneObject::Create("Clock", canvas)->Add<engine::Text>();
  clock->OutlineWidth = 4;
  // The cast drops the fraction, so the text differs only once `Now` passes a whole number; in
  // other frames the same text is assigned again. Allocations have no limit here.
  MeasureFrames(state, {.TimesFloor = 0.05},
                [&] { clock->Content = std::to_string(static_cast<int>(engine::Time::Now)); });
}
BENCH_CASE(ClockTicking, "engine: only a clock changing");

void AtRest(benchmark::State& state) {
  const FloorScene scene;
  // No callback is given, and MeasureFrames skips an empty one. The calls figure is the largest of
  // all timed frames, so a single draw call in one of them misses the limit of zero.
  MeasureFrames(state, {.DrawCalls = 0, .Allocations = 0});
}
BENCH_CASE(AtRest, "engine: nothing changing");

}  // namespace
}  // namespace bench
