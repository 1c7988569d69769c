/*
 * Loads a scene by name in two steps: the name is stored first, then `AllowSceneActivation` loads
 * whichever name was stored last. The helper persists across scenes, so the name is still there
 * for a reload. A load that fails with a `std::runtime_error` is logged and reported to the
 * callback as false.
 */
#include "core/scenes/SceneHelper.h"

#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/scenes/LoadScenePanel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

using namespace engine;

Handle<SceneHelper> SceneHelper::Instance() {
  static Handle<SceneHelper> instance;
  if (!instance) {
    instance = SceneObject::Create("SceneHelper")->Add<SceneHelper>();
    instance->Object()->Persist();
  }
  return instance;
}

void SceneHelper::LoadScene(std::string name, Callback callback) {
  LoadSceneWaittingForActive(std::move(name));
  AllowSceneActivation(std::move(callback));
}

Task<> SceneHelper::AllowSceneActivation(Callback callback) {
  Tween::KillAll();
  bool succeeded = true;
  try {
    co_await Scene::Load(_loadingSceneName);
  } catch (const std::runtime_error& error) {
    Log::Error("Could not load a scene: {}", error.what());
    succeeded = false;
  }
  if (callback) callback(succeeded);
}

Task<> SceneHelper::LoadSceneWithAnim(std::string name, Callback callback) {
  LoadSceneWaittingForActive(std::move(name));
  const auto cover = AddressableUtils::OpenNow<LoadScenePanel>(ResourceUtils::LOAD_SCENE_PANEL, nullptr);
  if (cover) cover->PlayShrinkMaskAnim();
  // Lets the hole finish closing first, because `AllowSceneActivation` kills all tweens and would
  // stop it halfway.
  co_await Seconds(LoadScenePanel::ShrinkMaskDuration);

  const Callback reportFailure = [callback](bool succeeded) {
    if (!succeeded && callback) callback(false);
  };
  co_await AllowSceneActivation(reportFailure);
  // Also reached after a failed load, so the screen does not stay covered. The cover destroys
  // itself once it is open.
  if (cover) cover->PlayEnlargeMaskAnim(true);
}
