/*
 * Loads the constants before creating the managers, then opens the splash scene.
 */
#include "core/Game.h"

#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "engine/scene/Scene.h"

void StartGame() {
  ProjectConstants::Load();
  Managers::Create();
  engine::Scene::Load("Scene/SplashScene");
}
