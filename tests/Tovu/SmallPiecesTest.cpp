/*
 * Tests background scaling, curves and static resets, which need no running game, by comparing
 * results with known values.
 */
#include <gmock/gmock.h>

#include "Tovu/DomainReloadManager.h"
#include "Tovu/layout/BgScaler.h"
#include "Tovu/motion/Bezier.h"
#include "engine/render/Screen.h"

namespace {

using namespace Brisko;
using engine::Vec2;

TEST(BgScalerTest, GrowsOnlyForVeryWideAndVeryTallScreens) {
  for (const auto& [width, height, scale] :
       {std::tuple(1080, 1920, 1.0), {1080, 2400, 1.0}, {1080, 2460, 1.0242}, {1536, 2048, 1.0005}}) {
    engine::Screen::SetSize(width, height);
    // The tolerance is fine enough to tell 1.0005 from 1.
    EXPECT_NEAR(BgScaler::GetBgScale(), scale, 1e-4);
  }
}

TEST(BezierTest, CurvesKeepToTheirEnds) {
  // A parameter of 1.5 is held to 1, the end of the curve.
  EXPECT_EQ(Bezier::EvaluateQuadratic({0, 0}, {1, 5}, {2, 0}, 1.5f), Vec2(2, 0));
  // Halfway the weights are 1, 3, 3, 1 over 8: x is (12 + 4) / 8 = 2 and y is (12 + 12) / 8 = 3.
  EXPECT_EQ(Bezier::EvaluateCubic({0, 0}, {0, 4}, {4, 4}, {4, 0}, 0.5f), Vec2(2, 3));
  EXPECT_EQ(Bezier::Tangent({0, 0}, {0, 4}, {4, 4}, {4, 0}, 0.5f), Vec2(1, 0));
  // Four equal points have no direction, and the answer is zero instead of a division by zero.
  EXPECT_EQ(Bezier::Tangent(Vec2(900), Vec2(900), Vec2(900), Vec2(900), 0.3f), Vec2(0));
  EXPECT_THAT(Bezier::GetSegmentPointCubic({0, 0, 9}, {0, 4, 9}, {4, 4, 9}, {4, 0, 9}, 0),
              testing::ElementsAre(Vec2(0, 0), Vec2(4, 0)));
}

TEST(DomainReloadManagerTest, TheFirstResetOnlyArmsIt) {
  static std::string order;
  DomainReloadManager::S_Init();
  DomainReloadManager::AddStaticInit([] { order += "init "; });
  DomainReloadManager::AddStaticDestroy([] { order += "destroy "; });
  DomainReloadManager::ResetStatic();
  // This second reset runs the callbacks, destroying before initialising.
  DomainReloadManager::ResetStatic();
  EXPECT_EQ(order, "destroy init ");
}

}  // namespace
