#include "core/scenes/ZezozUdozuDivovar.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Tovu/dialogs/ErrorDialogContent.h"
#include "board/GameData.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/BgmSource.h"
#include "core/scenes/LoadScenePanel.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "home/HomeController.h"
#include "level/GameController.h"
#include "level/GameCreator.h"

using namespace engine;

namespace {

using Switcher = ZezozUdozuDivovar;

/// Twice the time after which the level's builder gives up waiting for its parts.
constexpr double READY_PATIENCE_SECONDS = 20;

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

Task<> WaitUntilReady(SceneType type) {
  const auto isReady = type == SceneType::Home ? Switcher::IsHomeSceneLoadFinish : Switcher::IsGameSceneLoadFinish;
  const double deadline = Time::Now + READY_PATIENCE_SECONDS;
  co_await Until([&] { return isReady() || Time::Now >= deadline; });
  if (!isReady()) throw std::runtime_error("the scene never became ready");
}

/// What a failed change leaves on screen may be half built, or a level without a board. The way out is home.
Task<> LeadHome() {
  co_await Switcher::ShowLoadError(Utils::GetCurrentUiCanvas());
  if (!Switcher::IsHomeSceneLoadFinish()) Switcher::EnterHomeScene();
}

Task<> RunChange(SceneType type, bool isCovered) {
  const std::string path = Switcher::GetScenePath(type);
  SceneType showing = std::exchange(Switcher::CurSceneType, type);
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
    // The splash stays in front of the first scene until that is ready.
    if (isCovered) showing = type;
    co_await WaitUntilReady(type);
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Could not enter {}: {}", path, error.what());
    Switcher::CurSceneType = showing;
    if (isCovered) {
      ShowOutTransitionLoading();
      LeadHome();
    }
    throw;
  }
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

Task<> ZezozUdozuDivovar::ShowLoadError(ObjectRef canvas) {
  const auto dialog = co_await Tovu::ErrorDialogContent::ShowWithDefaultDialog(canvas, "Language", "Scene-LoadFailed");
  co_await dialog->GetResult();
}

bool ZezozUdozuDivovar::IsHomeSceneLoadFinish() { return HomeController::Current && HomeController::Current->IsInit(); }

bool ZezozUdozuDivovar::IsGameSceneLoadFinish() {
  return GameController::Current && GameController::Current->GameCreator->IsAllLoadFinished;
}

std::string ZezozUdozuDivovar::GetScenePath(SceneType type) {
  if (type == SceneType::Home) return "Scene/HomeScene";
  if (type == SceneType::Game) return "Scene/GameScene";
  throw std::invalid_argument("only the home and level scenes can be entered");
}
