/*
 * Once a frame, gives both cameras the same field of view and splits the layers between them with
 * complementary masks, so that a layer is drawn by one of the two and not by both.
 */
#include "level/LevelCameras.h"

#include "core/scenes/LoadScenePanel.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "level/GameController.h"
#include "level/GoodScript.h"

using namespace engine;

ENGINE_COMPONENT(LevelCameras);

float LevelCameras::FieldOfViewFor(float aspect) {
  constexpr float NARROWEST = 9, AT_REFERENCE = 10;
  constexpr float REFERENCE_ASPECT = 2.17f, DEGREES_PER_ASPECT = 3.5714273f;
  // An aspect of 2 gives 10 - 0.17 * 3.57, about 9.4 degrees. Below an aspect of about 1.89 the
  // floor of 9 holds.
  return std::max(NARROWEST, AT_REFERENCE + (aspect - REFERENCE_ASPECT) * DEGREES_PER_ASPECT);
}

void LevelCameras::Bind(Fields& fields) {
  fields("Main", _main);
  fields("Top", _top);
}

void LevelCameras::OnLateUpdate() {
  _main->FieldOfView = _top->FieldOfView = FieldOfViewFor(Screen::Size().y / Screen::Size().x);
  const bool isCovered = GameController::IsPanelShowing() || LoadScenePanel::Current;
  _top->CullingMask = isCovered ? 0 : Layers::Mask(GoodScript::TOP_LAYER);
  _main->CullingMask = ~_top->CullingMask;
}
