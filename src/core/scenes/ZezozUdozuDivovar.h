#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

enum class SceneType { Home = 0, Game = 1, Splash = 2 };

/// The scene switcher: covers the screen, loads a scene, waits until it is ready and uncovers it.
///
/// One change runs at a time. A request for the scene being entered joins that change while its load has not begun;
/// any other starts after it. The task ends when the cover starts to open. It fails, and the player is told, when the
/// scene cannot be loaded or never becomes ready. A component that awaits it is destroyed with the old scene and never
/// resumed.
class ZezozUdozuDivovar {
 public:
  /// The scene that is showing or being entered.
  static inline SceneType CurSceneType = SceneType::Splash;
  static inline bool OnChangeScene = false;

  /// With a new board.
  static engine::Task<> EnterGameScene();
  static engine::Task<> EnterHomeScene();
  /// Does nothing on the splash.
  static engine::Task<> ReloadScene();
  /// The splash's own load, which needs no cover.
  static engine::Task<> EnterFirstScene(SceneType type);
  /// Tells the player that a scene could not be entered, and ends when they have answered.
  static engine::Task<> ShowLoadError(engine::ObjectRef canvas);

  static bool IsHomeSceneLoadFinish();
  static bool IsGameSceneLoadFinish();
  /// Throws `std::invalid_argument` for `Splash`.
  static std::string GetScenePath(SceneType type);
};
