/*
 * Checks the camera's mapping between world and screen, ray hits on boxes, and the order, tint and
 * coating of sprites. The fixture points a narrow camera at the origin, and the tests place unit
 * squares around it, then cast rays at them or read back single pixels of a shot.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    camera->FieldOfView = 9;
    // Tilted by 10 degrees, the view drops 236.4 * tan 10 = 41.7 over this distance, so the origin
    // lands in the middle of the screen, at (375, 667) and a depth of about 240.
    camera->Object()->SetLocalPosition({0, 41.7f, -236.4f});
    camera->Object()->Rotation.x = 10;
  }
  void TearDown() override { Engine::Shutdown(); }

  /// A square of one unit that can be seen and hit.
  static Handle<SpriteRenderer> AddSquare(Vec3 position, uint32_t pixel) {
    const ObjectRef object = SceneObject::Create("Square");
    object->SetLocalPosition(position);
    object->Add<BoxCollider>();
    const auto renderer = object->Add<SpriteRenderer>();
    renderer->Sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap(100, 100, pixel)));
    return renderer;
  }

  uint32_t PixelAt(Vec3 point) const {
    const glm::ivec2 pixel = Vec2(camera->WorldToScreenPoint(point));
    // Screen points count up from the bottom and bitmap rows down from the top. The mask drops the
    // alpha.
    return TakeShot().At(pixel.x, Screen::Height() - 1 - pixel.y) & 0xffffff;
  }

  Handle<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(CameraTest, MapsBetweenWorldAndScreen) {
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1, 0, 0}), Vec3(375 + 35.3f, 667, 240)), 1);
  const Vec3 point(-6, 9, -4.2f);
  EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 0.001f);
}

TEST_F(CameraTest, ARayHitsTheNearestBoxOfItsLayers) {
  // The near box is raised by 0.3 because the tilted line of sight climbs about 0.35 over 2 units,
  // so one ray meets both. A reach of 200 ends before either.
  const ObjectRef far = AddSquare({3, 0, 0}, 0)->Object(), near = AddSquare({3, 0.3f, -2}, 0)->Object();
  far->Layer = Layers::Named("Far");
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(far->Position()));
  EXPECT_EQ(BoxCollider::Raycast(ray, 300).value().Object, near);
  EXPECT_EQ(BoxCollider::Raycast(ray, 300, Layers::Mask("Far")).value().Object, far);
  EXPECT_FALSE(BoxCollider::Raycast(ray, 200));
  EXPECT_FALSE(BoxCollider::Raycast(camera->ScreenPointToRay({375, 667}), 300));
}

TEST_F(CameraTest, SpritesSortByOrderThenDepthAndTintInLinearLight) {
  AddSquare({0, 0, -0.5f}, 0xffff0000);
  const auto behind = AddSquare({0, 0, 0}, 0xff0000ff);
  EXPECT_EQ(PixelAt({0, 0, 0}), 0xff0000u);
  behind->SortingOrder = 1;
  // The light value 0.08 is encoded as about 0.31 in sRGB, or 80 of 255. Multiplying the stored
  // values directly would give 20.
  behind->Color = {0.08f, 0.08f, 0.08f, 1};
  EXPECT_NEAR(PixelAt({0, 0, 0}), 80, 2);
}

TEST_F(CameraTest, ACoatingBreaksAwayFromTheTop) {
  const auto square = AddSquare({0, 0, 0}, 0xff0000ff);
  square->Coating.Coat = square->Coating.Mask = Sprite::FromTexture(Texture::FromBitmap(Bitmap(8, 8, 0xffff0000)));
  // Shifts the mask by half its height, which bares the upper half of the square while the lower
  // half keeps its red coat.
  square->Coating.MaskOffset.y = 0.5f;
  EXPECT_EQ(PixelAt({0, 0.25f, 0}), 0x0000ffu);
  EXPECT_EQ(PixelAt({0, -0.25f, 0}) & 0xffff, 0u);
  square->Coating.Removed = 1;
  EXPECT_EQ(PixelAt({0, -0.25f, 0}), 0x0000ffu);
}

}  // namespace
}  // namespace engine
