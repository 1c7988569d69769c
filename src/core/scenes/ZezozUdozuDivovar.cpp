#include "core/scenes/ZezozUdozuDivovar.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "board/GameData.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/BgmSource.h"
#include "core/scenes/LoadScenePanel.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

using Switcher = ZezozUdozuDivovar;

/// The change under way, or the last one.
Task<> change;
bool hasLoadBegun = false;

void ShowInTransitionLoading() {
  const auto cover = AddressableUtils::OpenNow<LoadScenePanel>(ResourceUtils::LOAD_SCENE_PANEL, nullptr);
  if (!cover) return;
  PlaySound(AudioEffects::ReplayColse);
  cover->PlayShrinkMaskAnim();
}

void ShowOutTransitionLoading() {
  if (LoadScenePanel::Current) {
    LoadScenePanel::Current->PlayEnlargeMaskAnim(true);
  } else {
    Log::Error("LoadPanel is not exist");
  }
}

Task<> RunChange(SceneType type, bool isCovered) {
  const std::string path = Switcher::GetScenePath(type);
  const SceneType previous = std::exchange(Switcher::CurSceneType, type);
  Switcher::OnChangeScene = true;
  const ScopeGuard end([] { Switcher::OnChangeScene = false; });

  hasLoadBegun = false;
  if (isCovered) {
    Tween::KillAll();
    ShowInTransitionLoading();
    co_await Seconds(LoadScenePanel::ShrinkMaskDuration);
  }
  hasLoadBegun = true;
  try {
    co_await Scene::Load(path);
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Could not enter {}: {}", path, error.what());
    Switcher::CurSceneType = previous;
    if (isCovered) ShowOutTransitionLoading();
    throw;
  }
  co_await Until(type == SceneType::Home ? Switcher::IsHomeSceneLoadFinish : Switcher::IsGameSceneLoadFinish);
  if (isCovered) ShowOutTransitionLoading();
}

/// Without a `type`, enters whichever scene is current when its turn comes. `prepare` runs when that turn comes.
Task<> EnterScene(std::optional<SceneType> type, void (*prepare)()) {
  const auto canJoin = [&] { return !hasLoadBegun && type.value_or(Switcher::CurSceneType) == Switcher::CurSceneType; };
  co_await Until([&] { return !change.IsRunning() || canJoin(); });

  const SceneType target = type.value_or(Switcher::CurSceneType);
  if (target == SceneType::Splash) co_return;
  prepare();
  if (!change.IsRunning()) change = RunChange(target, true);
  co_await change;
}

}  // namespace

Task<> ZezozUdozuDivovar::EnterGameScene() { return EnterScene(SceneType::Game, GameData::ClearCurrent); }

Task<> ZezozUdozuDivovar::EnterHomeScene() {
  return EnterScene(SceneType::Home, [] {
    if (BgmSource::Current) BgmSource::Current->Stop();
  });
}

Task<> ZezozUdozuDivovar::ReloadScene() {
  return EnterScene(std::nullopt, [] {});
}

Task<> ZezozUdozuDivovar::EnterFirstScene(SceneType type) {
  // Something, such as a link, may have asked for a scene while the splash was waiting.
  if (CurSceneType == SceneType::Splash) change = RunChange(type, false);
  return change;
}

bool ZezozUdozuDivovar::IsHomeSceneLoadFinish() {
  // TODO(home): HomeController::Current exists and its IsInit is true.
  return Scene::Current() && Scene::Current()->Name == "HomeScene";
}

bool ZezozUdozuDivovar::IsGameSceneLoadFinish() {
  // TODO(level): GameController::Current exists and its GameCreator reports IsAllLoadFinished.
  return Utils::IsInGameScene();
}

std::string ZezozUdozuDivovar::GetScenePath(SceneType type) {
  if (type == SceneType::Home) return "Scene/HomeScene";
  if (type == SceneType::Game) return "Scene/GameScene";
  throw std::invalid_argument("only the home and level scenes can be entered");
}
