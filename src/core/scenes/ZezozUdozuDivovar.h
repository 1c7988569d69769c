#pragma once

#include <string>

#include "engine/tasks/Task.h"

enum class SceneType { Home = 0, Game = 1, Splash = 2 };

/// The scene switcher: covers the screen, loads a scene, waits until it is ready and uncovers it.
///
/// One change runs at a time. A request for the scene being entered joins that change while its load has not begun;
/// any other starts after it. The task ends when the cover starts to open, and fails when the scene cannot be loaded.
/// A component that awaits it is destroyed with the old scene and never resumed.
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

  static bool IsHomeSceneLoadFinish();
  static bool IsGameSceneLoadFinish();
  /// Throws `std::invalid_argument` for `Splash`.
  static std::string GetScenePath(SceneType type);
};
