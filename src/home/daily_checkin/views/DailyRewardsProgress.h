#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// The check-in's row of five boxes, on a bar that grows with the login days.
class DailyRewardsProgress : public engine::Component {
 public:
  engine::SpriteRef OpenedBoxSprite;

  void Init() { InitBoxes(); }
  /// Shows the record as it stands.
  void InitBoxes();
  /// For the boxes that could be claimed then.
  void PlayCollectedAnim();
  void OnClickBox(int /*boxIndex*/) {}

 private:
  void Bind(engine::Fields& fields) override;
  void InitBox(int boxIndex);
  void ShowDays();
  engine::ObjectRef Box(int boxIndex) const;

  std::vector<int> _canCollectBox;
};
