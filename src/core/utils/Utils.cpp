/*
 * Looks up the canvas, camera and scene by name and gathers small helpers for layout, animation
 * and asset loading. The lookups run anew on each call and keep nothing, so their results follow
 * the current scene. Notch and position helpers build on `UiUtils`. `ShowLoadingPanel` and
 * `GetHandsSprites` wait for their assets before they return.
 */
#include "core/utils/Utils.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/assets/AssetBundleHelper.h"
#include "core/assets/ResourceUtils.h"
#include "core/utils/UiUtils.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

bool IsInScene(std::string_view name) { return Scene::Current() && Scene::Current()->Name == name; }

Tween Pulse(ObjectRef button, float scale) {
  constexpr float BEAT_SECONDS = 0.15f;
  constexpr int BEATS = 4;
  // The number of beats must stay even: Yoyo goes out and back, so an odd number would leave the
  // button at the larger scale.
  return tween::Scale(button, scale, BEAT_SECONDS).SetLoops(BEATS, LoopType::Yoyo);
}

}  // namespace

ObjectRef Utils::GetCurrentUiCanvas() {
  for (const char* name : {"UICanvas", "HomeUICanvas", "Canvas", "EditUICanvas"}) {
    if (const ObjectRef canvas = Scene::Find(name)) return canvas;
  }
  return nullptr;
}

Handle<Camera> Utils::GetCurrentUiCamera() {
  const ObjectRef camera = Scene::Find("UICamera");
  return camera ? camera->Get<Camera>() : nullptr;
}

bool Utils::IsInSplashScene() { return IsInScene("SplashScene"); }

bool Utils::IsInGameScene() { return IsInScene("GameScene"); }

// A canvas knows how it is seen, so no UI camera is needed.
Vec3 Utils::ConvertWorldPosToUIPos(Vec3 worldPos, ObjectRef parentRect, Handle<Camera> /*camera*/) {
  return {UiUtils::WorldPosToUIPos(worldPos, Camera::Main(), parentRect), 0};
}

std::array<Vec3, 4> Utils::GetUiCornersPosition(ObjectRef rect) {
  const Vec2 position = rect->LocalPosition();
  // `LocalRect` is relative to the object itself; adding its position moves the corners into the
  // parent's space.
  const Vec2 min = position + rect->LocalRect().Min();
  const Vec2 max = position + rect->LocalRect().Max();
  return {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
}

// Each call lowers the object again, so call it once per placement. The `max` keeps a negative
// height from raising it.
void Utils::SetNotchPos(ObjectRef object) { object->AnchoredPosition.y -= std::max(UiUtils::GetNotchHeight(), 0.0f); }

// Not divided by the canvas scale and without the banner, unlike `UiUtils::GetSafeBottom`.
float Utils::GetBottomNotchHeight() { return Screen::SafeArea().Y; }

float Utils::GetRatioOfDesignWithScreen() {
  // 1 at the design's proportions and less on a narrower screen: 750 by 1624 gives about 0.82.
  return UiUtils::ScreenAspect() / (UiUtils::DESIGN_WIDTH / UiUtils::DESIGN_HEIGHT);
}

// The result lies between -90 and 90, as a tangent alone can't tell opposite directions apart.
float Utils::GetAngleFromTan(float tan) { return glm::degrees(std::atan(tan)); }

int Utils::getWidthByType(int type) {
  if (type == 1) return 3;
  return type == 2 ? 1 : 2;
}

void Utils::PlayButtonLoopBreathAnim(Handle<Component> host, ObjectRef button) {
  constexpr float FIRST_DELAY = 0.3f, FIRST_SCALE = 1.2f;
  constexpr float LATER_DELAY = 3, LATER_SCALE = 1.3f;
  tween::Delay(host, FIRST_DELAY, [host, button] {
    // Asked when the delay ends, not at the call, because the host may have stopped in between.
    if (!host->RunsRoutines()) return;
    Pulse(button, FIRST_SCALE);
    // The interval runs alongside the first pulse, which takes 4 * 0.15 = 0.6 seconds and so is
    // over long before the next one scales the same button.
    Sequence(button).AppendInterval(LATER_DELAY).Append(Pulse(button, LATER_SCALE)).SetLoops(Tween::ENDLESS);
  });
}

ObjectRef Utils::ShowLoadingPanel() {
  return Assets::Instantiate(ResourceUtils::LOAD_PANEL, GetCurrentUiCanvas()).WaitForCompletion();
}

std::array<SpriteRef, 4> Utils::GetHandsSprites() {
  std::array<SpriteRef, 4> hands;
  for (int i = 0; i < std::ssize(hands); ++i) {
    // The images are numbered from 1, the array from 0.
    hands[i] = Assets::Load<Sprite>(ResourceUtils::Format(ResourceUtils::GUIDE_HAND_IMG, i + 1)).WaitForCompletion();
  }
  return hands;
}

ObjectRef Utils::InstantiateFromAb(const std::string& abName, const std::string& assetName, ObjectRef parent) {
  const std::shared_ptr<AssetBundle> bundle = LoadBundle(abName);
  return bundle ? bundle->Instantiate(assetName, parent) : nullptr;
}

std::shared_ptr<AssetBundle> Utils::LoadBundle(const std::string& bundleName) {
  return AssetBundleHelper::Load(bundleName);
}
