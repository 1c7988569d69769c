#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/assets/AssetBundle.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
struct Sprite;
}  // namespace engine

/// Finds the current canvas and camera, converts positions, and holds a few small helpers of the screens.
class Utils {
 public:
  using Vec3 = engine::Vec3;
  using ObjectRef = engine::ObjectRef;

  /// The first active object named "UICanvas", "HomeUICanvas", "Canvas" or "EditUICanvas".
  static ObjectRef GetCurrentUiCanvas();
  /// That of the object named "UICamera".
  static engine::Handle<engine::Camera> GetCurrentUiCamera();
  static bool IsInSplashScene();
  static bool IsInGameScene();

  /// Where the main camera shows a point of the board, in the space of `parentRect`.
  static Vec3 ConvertWorldPosToUIPos(Vec3 worldPos, ObjectRef parentRect, engine::Handle<engine::Camera> camera = {});
  /// The position of `obj` in the space of `target`.
  static Vec3 ConvertLocPosToLocPos(ObjectRef obj, ObjectRef target) { return target->ToLocal(obj->Position()); }
  /// In the parent's space, clockwise from the bottom left.
  static std::array<Vec3, 4> GetUiCornersPosition(ObjectRef rect);
  /// Moves the object down by the notch.
  static void SetNotchPos(ObjectRef object);
  /// In pixels.
  static float GetBottomNotchHeight();
  static float GetRatioOfDesignWithScreen();

  static Vec3 Bezier(Vec3 p0, Vec3 p1, float t) { return engine::Lerp(p0, p1, t); }
  static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) { return Bezier(Bezier(p0, p1, t), Bezier(p1, p2, t), t); }
  static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Bezier(Bezier(p0, p1, p2, t), Bezier(p1, p2, p3, t), t);
  }
  /// In degrees.
  static float GetAngleFromTan(float tan);
  static int getWidthByType(int type);
  /// Makes the button pulse every few seconds.
  static void PlayButtonLoopBreathAnim(engine::Handle<engine::Component> host, ObjectRef button);

  /// Shows the loading overlay at once. The caller closes it.
  static ObjectRef ShowLoadingPanel();
  static std::array<std::shared_ptr<const engine::Sprite>, 4> GetHandsSprites();

  /// Null when the bundle or the asset is missing.
  template <class T>
  static std::shared_ptr<const T> LoadBundleAs(const std::string& bundleName, const std::string& name) {
    const std::shared_ptr<AssetBundle> bundle = LoadBundle(bundleName);
    return bundle ? bundle->LoadAsset<T>(name) : nullptr;
  }
  static ObjectRef InstantiateFromAb(const std::string& abName, const std::string& assetName, ObjectRef parent);
  /// There is no common bundle, so this gives nothing.
  static ObjectRef InstantiateFromCommonAb(const std::string& /*name*/, ObjectRef /*parent*/) { return {}; }

 private:
  static std::shared_ptr<AssetBundle> LoadBundle(const std::string& bundleName);
};
