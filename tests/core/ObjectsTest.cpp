/*
 * Covers the helpers that load, pool, move, animate and label scene objects. Each test hangs its
 * objects under the Parent made in SetUp, starts an action and lets frames run, because loading,
 * destroying and tweening go on after the call returns. Problems gives the logged errors, which is
 * how a failure that does not throw is seen.
 */
#include "core/ScreenHelpers.h"
#include "core/assets/AddressCell.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/effects/AnimCurveFly.h"
#include "core/effects/AnimEventBridge.h"
#include "core/effects/AnimParticle.h"
#include "core/effects/GameObjPool.h"
#include "core/extensions/TweenExtension.h"
#include "core/localization/RectHorizontalMirror.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;

constexpr const char* ICON = "Look/Icon";
constexpr const char* COIN = "Look/Coin.png";
constexpr double A_FEW_FRAMES = 0.05;

class ObjectsTest : public CoreTest {
 protected:
  void SetUp() override {
    Driver();
    Parent = SceneObject::Create("Parent");
  }

  /// What the pool hands out within the call.
  static ObjectRef TakeNow(GameObjPool& pool) {
    // The pool may call back after this method has returned. The shared pointer keeps the slot
    // alive until then, where a reference to a local would dangle. An empty result means that
    // nothing was free at once.
    const auto taken = std::make_shared<ObjectRef>();
    pool.Get([taken](ObjectRef instance) { *taken = instance; });
    return *taken;
  }

  ObjectRef Parent;
};

TEST_F(ObjectsTest, EveryLoadIsReleasedWithItsOwner) {
  const auto made = AddressableUtils::AsyncLoadAsSceneObject(std::string(ICON) + ".prefab", Parent);
  const ObjectRef owner = made.WaitForCompletion();
  const auto first = AddressableUtils::AsyncLoadAs<Sprite>(owner, COIN);
  EXPECT_TRUE(first.WaitForCompletion());
  // Loading the same key a second time yields a handle of its own, which must be released together
  // with the first.
  const auto second = AddressableUtils::AsyncLoadAs<Sprite>(owner, COIN);
  EXPECT_TRUE(owner->Get<AddressCell>()->GetReferenceHandle(COIN).IsDone());

  owner->Destroy();
  // The release is checked a few frames after Destroy, not straight after the call.
  Wait(A_FEW_FRAMES);
  EXPECT_FALSE(made.IsValid() || first.IsValid() || second.IsValid());
}

TEST_F(ObjectsTest, AnUnknownKeyIsLoggedAndChangesNothing) {
  const ObjectRef icon = Templates::Instantiate(ICON, Parent);
  // A known sprite is set first, so that the failed change has something to leave in place.
  SetSprite(icon, COIN);
  EXPECT_THROW(Finish(SetSpriteAsync(icon, "Nowhere.png")), std::runtime_error);
  EXPECT_EQ(icon->Get<Image>()->Sprite->Key, COIN);
  EXPECT_FALSE(AddressableUtils::OpenNow<Image>("../templates/Look/Icon", Parent));
  EXPECT_FALSE(AssetBundleHelper::Load("../../../../../../../etc/passwd"));
  EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr("Nowhere.png")));
}

TEST_F(ObjectsTest, APoolReusesFreeInstancesAndGrowsOnAMiss) {
  GameObjPool pool(ICON, Parent, 2);
  Until([&] { return pool.IsInit; });
  // The instance is destroyed behind the pool's back. It still counts as child 0 within this
  // frame, so the live one is child 1, and that is what the pool must hand out.
  Parent->Child(0)->Destroy();
  const ObjectRef first = TakeNow(pool);
  EXPECT_EQ(first, Parent->Child(1));
  EXPECT_FALSE(TakeNow(pool));
  Wait(A_FEW_FRAMES);
  // Two minus the destroyed one, plus the one made for the miss, gives two again.
  EXPECT_EQ(pool.GetObjCount(), 2);

  first->SetParent(nullptr);
  pool.Release(first, false);
  // The instance was moved out of Parent, and releasing it puts it back there.
  EXPECT_EQ(first->Parent(), Parent);
  EXPECT_EQ(TakeNow(pool), first);
}

TEST_F(ObjectsTest, APoolCallsNobodyAfterAFailureOrItsOwnEnd) {
  GameObjPool broken("Nowhere", Parent, 1);
  broken.Get([](ObjectRef) { ADD_FAILURE(); });
  // This pool is a temporary and is gone at the end of the statement, before its instance is
  // ready. The callback must stay silent and no stray child may remain.
  GameObjPool(ICON, Parent, 1).Get([](ObjectRef) { ADD_FAILURE(); });
  Wait(A_FEW_FRAMES);
  EXPECT_EQ(broken.GetObjCount(), 0);
  EXPECT_EQ(Parent->ChildCount(), 0);
}

TEST_F(ObjectsTest, AFlightFollowsItsMarkersAndABurstCleansUp) {
  const auto flyer = SceneObject::Create("Flyer", Parent)->Add<AnimCurveFly>();
  const ObjectRef end = SceneObject::Create("End");
  end->SetPosition({100, 50, 0});
  flyer->FlyParamList.push_back({.StartNode = Parent, .EndNode = end, .Duration = 0.2f});
  flyer->Fly(0);
  // The flight lasts 0.2 seconds, so after 0.3 the flyer must rest exactly on the end marker.
  Wait(0.3);
  EXPECT_EQ(flyer->Object()->Position(), end->Position());

  flyer->IsCreate = true;
  flyer->FlyObjPath = ICON;
  flyer->Count = 3;
  flyer->Fly(0);
  Wait(0.1);
  // The flyer itself and its three copies. When the flight is over the copies are removed and the
  // flyer stays.
  EXPECT_EQ(Parent->ChildCount(), 4);
  Wait(0.2);
  EXPECT_EQ(Parent->ChildCount(), 1);
}

TEST_F(ObjectsTest, ABridgeStartsOneSystemOfAnEffect) {
  Templates::Define("Fireworks", R"({"name": "Fireworks", "components": [{"type": "AnimParticle"}], "children": [
      {"name": "Red", "components": [{"type": "ParticleSystem",
          "fields": {"AutoPlay": false, "Sprites": ["Look/Coin.png"]}}]},
      {"name": "Blue", "components": [{"type": "ParticleSystem",
          "fields": {"AutoPlay": false, "Sprites": ["Look/Coin.png"]}}]}]})");
  const Handle<ParticleItem> item = Finish(ParticleItem::CreateItem("Fireworks", Parent));
  const ObjectRef effect = item->Find("Fireworks");
  const auto bridge = Parent->Add<AnimEventBridge>();
  // Two entries share the name go, and the first one wins: Red plays and Blue does not.
  bridge->EventsBridge = {{"go", {{effect, "PlayEffect", "Red"}}}, {"go", {{effect, "PlayEffect", "Blue"}}}};

  bridge->ExecuteBridge("go");
  EXPECT_TRUE(effect->Find<ParticleSystem>("Red")->IsPlaying());
  // The item counts as playing once the systems it still has are all playing. Blue is idle, so the
  // answer is no until Blue is destroyed.
  EXPECT_FALSE(item->IsPlaying());
  effect->Find("Blue")->Destroy();
  Wait(A_FEW_FRAMES);
  EXPECT_TRUE(item->IsPlaying());
  bridge->ExecuteBridge("stop");
  EXPECT_THAT(Problems(), testing::ElementsAre("Please Check EventName"));
}

TEST_F(ObjectsTest, AJumpLandsOnItsTarget) {
  DOParabolaJumpTo(Parent, {30, -10, 5}, 0.2f, 40, 0.2f);
  Wait(0.3);
  EXPECT_NEAR(Parent->Position().x, 30, 0.01);
  // The target lies below the start, so the landing must follow the target and not return to the
  // starting height.
  EXPECT_NEAR(Parent->Position().y, -10, 0.01);
  EXPECT_THROW(DOParabolaJumpTo(Parent, {}, 0.1f, 40, 0.2f), std::invalid_argument);
}

TEST_F(ObjectsTest, ABoundLabelFollowsTheLanguageAndFallsBackToEnglish) {
  Strings::Define("en", "Language", "Test-Level", "Level {0}");
  Strings::Define("de", "Language", "Test-Level", "Stufe {0}");
  const auto label = Parent->Add<engine::Text>();
  SetLocalizedString(label, "Test-Level", {24});
  Strings::SetLanguage("de");
  // The label was set once; changing the language rewrites it with the same argument, 24.
  EXPECT_EQ(label->Content, "Stufe 24");
  Strings::SetLanguage("fr");
  // French has no text for this key, so the English one is used.
  EXPECT_EQ(label->Content, "Level 24");
  // The key was defined under Language, not Settings, so this lookup is logged as a problem.
  SetLocalizedString(label, "Settings", "Test-Level");
  EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr("Test-Level")));
}

TEST_F(ObjectsTest, GeometryIsInCanvasUnitsAndCanBeMirrored) {
  Screen::SetSize(1080, 2400);
  Do("standin device notch 144 72");
  // A canvas unit is 1.44 pixels on this screen: 72 / 1.44 = 50 at the bottom and 144 / 1.44 = 100
  // at the notch.
  EXPECT_FLOAT_EQ(UiUtils::GetSafeBottom(), 50);
  EXPECT_FLOAT_EQ(UiUtils::GetNotchHeight(), 100);
  EXPECT_EQ(UiUtils::BannerHeight(), 128);

  SetAnchorPreset(Parent, AnchorPresets::LeftStrench);
  SetAnchoredX(Parent, 30);
  RectHorizontalMirror::SetMirror(Parent);
  EXPECT_EQ(Parent->AnchorMin, Vec2(1, 0));
  // The anchor moves from the left edge to the right one and the offset changes sign, so the
  // distance to the edge stays 30.
  EXPECT_EQ(Parent->AnchoredPosition.x, -30);
}

}  // namespace
