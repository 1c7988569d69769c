/*
 * Plays the opening scenes of the rocket and the hourglass and brings their effect into the level.
 * The big rocket swings in, bursts and sends `count` small ones to shuffled shelves. The places
 * they strike go on to the cart scene, which asks the board for as many types and drives one good
 * of each away. The hourglass flies to the timer and adds its seconds. Calls that are not awaited
 * run side by side and meet only through their waits, so a changed duration has to be matched in
 * the scenes that run beside it.
 */
#include "level/play/StartBoosters.h"

#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/anim/Animation.h"
#include "engine/render/Layers.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "level/Slots.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "platform/RandomSource.h"

using namespace engine;

namespace {

/// Boosters and cart play in front of everything else.
constexpr float STAGE_Z = -10;
constexpr float LEFT = -1, RIGHT = 1;
/// Two boosters stand this far from the middle.
constexpr float SIDE_BY_SIDE = 2;
constexpr Vec3 LAUNCH_POINT(-2, -8, STAGE_Z);
constexpr float LAUNCH_INTERVAL = 0.2f;
/// Further rockets are the win streak's.
constexpr int ROCKETS_PER_BOOSTER = 3;
constexpr float CART_Y = -16;
constexpr float OFF_SCREEN_X = 20;
/// What a rocket carts away when no hidden set was left for it.
constexpr int SPARE_TYPE = 1;

// The draw is a whole number from -5 to 4, so a power of 0.2 gives -1 to 0.8.
float Scatter(float power) { return static_cast<float>(platform::Random().Range(-5, 5)) * power; }

Vec3 AddRandomVector(float power) { return Vec3{Scatter(power), Scatter(power), 0}; }

/// Curls up to the left, loops over the board and dives onto the shelf.
std::vector<Vec3> RocketPath(Vec3 shelf) {
  // The nine points below are three curves, each given as its end and then its two control points:
  // up to `left`, on to `top`, down to `hit`. The first curve begins wherever the rocket is, so it
  // has to stand at LAUNCH_POINT when the tween starts.
  const Vec3 left = AddRandomVector(0.2f) + Vec3(-8, 4, -8);
  const Vec3 top = AddRandomVector(0.4f) + Vec3(-4, 15, -9);
  // The last control point lies 2 straight above this one, so the rocket comes in vertically.
  const Vec3 hit(shelf.x, shelf.y + 3.6f, -6);
  // clang-format off
  return {left, LAUNCH_POINT + Vec3(-3, 4, -1), left + Vec3(-3, -5, -2),
          top,  left + Vec3(2, 5, -1),          top + Vec3(-3, -3, 2),
          hit,  top + Vec3(4, 4, 2),            hit + Vec3(0, 2, 0)};
  // clang-format on
}

/// A tween's update that keeps the top of the object pointing where it goes.
Tween::Callback FaceMotion(ObjectRef object) {
  // `last` lives in the closure and moves on with each update, which is why the lambda is mutable.
  return [object, last = object->Position()]() mutable {
    const Vec3 step = object->Position() - std::exchange(last, object->Position());
    // Straight up gives 0 degrees, and to the right gives -90. Without a step the old angle stays,
    // since atan2(0, 0) would snap the object upright.
    if (step.x != 0 || step.y != 0) object->Rotation.z = glm::degrees(std::atan2(-step.x, step.y));
  };
}

Tween Jump(ObjectRef object, Vec3 to, float height, float seconds) {
  // The added term is 0 at both ends and equals `height` at t = 0.5, so the object lands exactly
  // on `to`.
  return tween::Value(object, 0, 1, seconds,
                      [object, from = object->Position(), to, height](float t) {
                        object->SetPosition(Lerp(from, to, t) + Vec3(0, 4 * height * t * (1 - t), 0));
                      })
      .SetEase(Ease::Linear);
}

}  // namespace

Load<ObjectRef> StartBoosters::Create(const char* key) const {
  return AddressableUtils::AsyncLoadAsSceneObject(key, _game.ColsetRoot);
}

Task<> StartBoosters::SwingIn(ObjectRef booster, float side, Vec3 target) {
  constexpr float SECONDS = 0.5f;
  // `side` mirrors the whole entry: for -1 the booster starts at x = -10, turned by -90 degrees,
  // and passes x = -3.
  booster->SetPosition({side * 10, -12, -8});
  booster->Rotation.z = side * 90;
  // The point just below the target makes the booster arrive while rising.
  const std::vector<Vec3> path{{side * 3, -9.5f, STAGE_Z}, target - Vec3(0, 1, 0), target};
  tween::Path(booster, path, SECONDS, tween::PathType::CatmullRom);
  tween::Rotate(booster, Vec3(0), SECONDS);
  co_await Seconds(SECONDS);
}

Task<> StartBoosters::PlayBoosterRocketAnim(int count, bool isLily, bool onlyOne) {
  const Vec3 target(onlyOne ? 0 : -SIDE_BY_SIDE, LAUNCH_POINT.y, STAGE_Z);
  const char* key = isLily ? ResourceUtils::FLY_LILY_ROCKET_NODE : ResourceUtils::FLY_ROCKET_NODE;
  const ObjectRef rocket = co_await Create(key);
  rocket->SetScale(1.5f);
  PlaySound(AudioEffects::BoosterMissile);
  co_await SwingIn(rocket, LEFT, target);

  rocket->Find<Animation>("Rocket")->Stop();
  tween::MoveY(rocket, target.y - 0.5f, 0.55f).SetEase(Ease::OutBack);
  co_await Seconds(0.55f);
  // Not awaited, so the burst goes on while the big rocket shrinks away.
  PlayRocketBoomEffect(target);
  co_await Seconds(0.1f);

  tween::Scale(rocket, 0, 0.03f);
  std::vector<ShelfView> shelves;
  for (const auto& [index, shelf] : _game.Shelfs) shelves.push_back(shelf);
  shelves = GameUtils::RandomSortList(shelves);
  std::vector<Vec3> hits;
  for (int i = 0; i < count; ++i) {
    // Shuffled shelves are used in turn, so none is struck twice until all have been: with 5
    // shelves, the sixth rocket returns to the first.
    const ShelfView shelf = shelves[i % shelves.size()];
    hits.push_back(shelf->Object()->Position());
    // All flights are started in this loop, and each waits for its own turn by its index.
    PlayFlyRocketAnim(shelf, i, isLily);
  }
  co_await Seconds(0.1f);
  rocket->Destroy();
  // With the 0.1 seconds above, this outlasts the last flight. For 3 rockets the strikes come at
  // 1.0, 1.2 and 1.4 seconds, loading aside, and the wait ends at 1.5.
  co_await Seconds(0.8f + LAUNCH_INTERVAL * static_cast<float>(count));
  // Not awaited, so this task is over while the cart is still under way.
  PlayCollectRorivAnim(hits, isLily);
}

Task<> StartBoosters::PlayRocketBoomEffect(Vec3 position) {
  const ObjectRef burst = co_await Create(ResourceUtils::ROCKET_BOOM_EFFECT);
  burst->SetPosition(position);
  co_await Seconds(0.5f);
  burst->Destroy();
}

Task<> StartBoosters::PlayFlyRocketAnim(ShelfView shelf, int index, bool isLily) {
  constexpr float FLIGHT_SECONDS = 1;
  co_await Seconds(LAUNCH_INTERVAL * static_cast<float>(index));
  // Index 0 to 2 look like the booster's own, and from 3 on they look like the streak's. With
  // `isLily` all of them do.
  const bool isOfStreak = isLily || index >= ROCKETS_PER_BOOSTER;
  const char* key = isOfStreak ? ResourceUtils::FLY_SMALL_LILY_ROCKET_NODE : ResourceUtils::FLY_SMALL_ROCKET_NODE;
  const ObjectRef rocket = co_await Create(key);
  rocket->SetPosition(LAUNCH_POINT);
  rocket->SetScale(0);
  // The first rocket of the plain booster is drawn larger than those that follow.
  tween::Scale(rocket, index == 0 && !isLily ? Vec3(1, 1.4f, 1) : Vec3(0.7f, 1, 0.7f), 0.2f);
  tween::Path(rocket, RocketPath(shelf->Object()->Position()), FLIGHT_SECONDS, tween::PathType::CubicBezier)
      .SetEase(Ease::Linear)
      .OnUpdate(FaceMotion(rocket));
  co_await Seconds(FLIGHT_SECONDS);

  shelf->PlayRocketBoomEffect();
  co_await tween::Scale(rocket, 0, 0.1f);
  rocket->Destroy();
}

Task<> StartBoosters::PlayCollectRorivAnim(std::vector<Vec3> hits, bool isLily) {
  std::vector<int> types = Board().DescTypes(std::ssize(hits));
  // The loop below pairs types and hits by index, so both need the same length. Five hits with
  // three types found are filled up with two spare ones.
  types.resize(hits.size(), SPARE_TYPE);
  const ObjectRef cart = co_await Create(ResourceUtils::CART_NODE);
  cart->SetPosition({-OFF_SCREEN_X, CART_Y, STAGE_Z});
  cart->SetScale(isLily ? 0.8f : 1);
  for (size_t i = 0; i < hits.size(); ++i) PlayRorivJumpAnim(types[i], hits[i], cart);
  PlaySound(AudioEffects::BoosterItemShow);
  co_await Seconds(0.5f);

  PlaySound(AudioEffects::BoosterCartIn);
  tween::MoveX(cart, 0, 0.3f).SetEase(Ease::OutBack);
  // The goods take 0.25 + 0.5 + 0.4 = 1.15 seconds to reach the basket, and the cart has waited
  // 0.5 + 0.65 = 1.15 by the end of this line. Change both together.
  co_await Seconds(0.65f);
  co_await tween::MoveY(cart, CART_Y - 0.5f, 0.1f);
  PlaySound(AudioEffects::BoosterCartOut);
  co_await tween::MoveY(cart, CART_Y, 0.05f);
  // The HUD follows only now, when the goods have been seen to land.
  Hud().UpdateGameRoriv();
  // A circular ease that starts slowly: at t = 0.6 only 0.2 of the way is done.
  co_await tween::MoveX(cart, OFF_SCREEN_X, 0.3f).SetEase([](float t) { return 1 - std::sqrt(1 - t * t); });
  cart->Destroy();
}

Task<> StartBoosters::PlayRorivJumpAnim(int type, Vec3 position, ObjectRef cart) {
  // Drawn once and used for both the hover and the basket, so a good keeps its place within the
  // bunch.
  const float offset = Scatter(0.15f);
  const ObjectRef good = co_await GameUtils::InstanceRoriv(type, _game.ColsetRoot);
  good->Layer = Layers::Named(GoodScript::TOP_LAYER);
  good->Get<GoodScript>()->SetShadow(false, false);
  good->SetPosition({position.x, position.y + Slots::HEIGHT, -9});
  good->SetScale(0);
  tween::Scale(good, 1, 0.1f);
  co_await Seconds(0.25f);

  tween::Move(good, {offset, 0, STAGE_Z}, 0.25f);
  tween::Scale(good, 1.3f, 0.25f);
  // Twice as long as the move, so the good hovers for another 0.25 seconds.
  co_await Seconds(0.5f);

  // This height is 3.3 above CART_Y, and has to move along with it.
  const Vec3 basket(offset + 1, -12.7f, STAGE_Z);
  co_await Jump(good, basket, 10, 0.4f);
  PlaySound(AudioEffects::CartCollectItem);
  // As a child of the cart, the good rides out with it.
  good->SetParent(cart, true);
}

Task<> StartBoosters::PlayBoosterClockAnim(int seconds, bool isLily, bool onlyOne) {
  co_await Seconds(0.16f);
  const Vec3 target(onlyOne ? 0 : SIDE_BY_SIDE, -8.5f, STAGE_Z);
  const char* key = isLily ? ResourceUtils::FLY_LILY_CLOCK_NODE : ResourceUtils::FLY_CLOCK_NODE;
  const ObjectRef hourglass = co_await Create(key);
  PlaySound(AudioEffects::BoosterHourglass);
  co_await SwingIn(hourglass, RIGHT, target);

  const auto turning = hourglass->Find<Animation>("Hourglass");
  turning->Play("HourglassRotation");
  co_await Seconds(0.22f);
  tween::MoveY(hourglass, target.y - 1, 0.35f).SetEase(Ease::InBack);
  co_await Seconds(0.35f);

  turning->Stop();
  tween::Move(hourglass, _game.GetTimerPos(), 0.4f);
  tween::Scale(hourglass, 0.45f, 0.4f);
  // Ends 0.05 seconds before the hourglass arrives, so the clock gains its time just as the two
  // meet.
  co_await Seconds(0.35f);
  Hud().AddClockTime(seconds);
  co_await Seconds(0.05f);
  co_await tween::Scale(hourglass, 0, 0.03f);
  hourglass->Destroy();
}
