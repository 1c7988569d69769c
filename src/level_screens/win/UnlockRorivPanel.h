#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "level_screens/win/UnlockPanel.h"

namespace engine {
class Image;
}  // namespace engine

/// Presents the goods that the level just won has unlocked, in two rows.
class UnlockRorivPanel : public UnlockPanel {
 public:
  static constexpr float ROW_ONE_Y = 188;
  static constexpr float ROW_TWO_Y = -92;
  static constexpr float SPACE = 180;

  static engine::Task<engine::Handle<UnlockRorivPanel>> Show(engine::ObjectRef parent);

 private:
  void OnStart() override { PlayAnimation(); }

  engine::Task<> PlayAnimation();
  void PlayShowTitleAnim();
  void ShowUnlockReward();
  void SetRoriv(std::span<const int> ids);
  void CreateRoriv(std::span<const int> row, float y);
  void OnRorivLoaded(engine::Handle<engine::Image> image, engine::SpriteRef sprite);
  engine::Routine ShowRorivCor();
  static void ShowGoodCor(engine::ObjectRef good);
  void ShowContinueBtn();

  engine::ObjectRef _tapButton, _rorivNode;
  std::vector<engine::ObjectRef> _rorivObject;
  /// Pictures asked for, and those that have come.
  int _rorivCount = 0;
  int _curLoadCount = 0;
};
