#pragma once

#include "engine/render/Camera.h"

/// Fits the level's two cameras to the screen. The top one draws the layer "Top" over the HUD; while a pop-up or the
/// scene cover shows, the main one takes that layer over, so that it stays behind them.
class LevelCameras : public engine::Component {
 public:
  /// In degrees, for a screen whose height is `aspect` times its width. A tall screen sees more, to keep the width.
  static float FieldOfViewFor(float aspect);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override { OnLateUpdate(); }
  void OnLateUpdate() override;

  engine::Handle<engine::Camera> _main, _top;
};
