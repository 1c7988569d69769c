#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The framework's scene switcher, by key and without a ready test. The game's own is `ZezozUdozuDivovar`.
class SceneHelper : public engine::Component {
 public:
  using Callback = std::function<void(bool succeeded)>;

  static engine::Handle<SceneHelper> Instance();

  void LoadScene(std::string name, Callback callback = {});
  /// Names the scene that `AllowSceneActivation` will show.
  void LoadSceneWaittingForActive(std::string name) { _loadingSceneName = std::move(name); }
  engine::Task<> AllowSceneActivation(Callback callback = {});
  void ReloadScene() { LoadScene(_loadingSceneName); }
  /// Behind the scene cover. The callback hears only of a failure.
  engine::Task<> LoadSceneWithAnim(std::string name, Callback callback = {});
  void ReloadSceneWithAnim() { LoadSceneWithAnim(_loadingSceneName); }

 private:
  std::string _loadingSceneName;
};
