#pragma once

#include <functional>

#include "drive/Arguments.h"
#include "engine/base/Handle.h"

namespace drive {

/// Whether the splash and any change of scene are over.
bool IsSceneUp();
/// Whether the scene is up and every ReadyCheck holds.
bool IsReady();

/// One more thing that `ready` waits for. Defining one in any file of commands/ registers it.
struct ReadyCheck {
  explicit ReadyCheck(std::function<bool()> holds);
};

/// Whether the object is a panel or a dialog.
bool IsPanel(const engine::SceneObject& object);
/// The canvas on which the game opens its panels. Before the game starts, one that is made for the purpose.
engine::ObjectRef PanelCanvas();

/// The synchronised dictionary; before the game starts, as it is stored.
Json SyncData();
/// The answer of `state`.
Json DescribeGame();

}  // namespace drive
