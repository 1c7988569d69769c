#pragma once

#include <optional>

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

/// The small tile of one reward: its icon and its amount.
class RewardCell : public engine::Component {
 public:
  RewardItem Reward;

  static engine::Task<engine::Handle<RewardCell>> CreateCell(engine::ObjectRef parent,
                                                             std::optional<RewardItem> item = std::nullopt);

  /// Finds the tile's parts.
  void Init();
  engine::Task<> SetReward(RewardItem reward, bool changeIcon = true);
  engine::Tween FadeIn(float duration);
  /// Show and hide the light behind the icon, if the tile has one.
  void PlayEffects() { ShowLight(true); }
  void StopEffects() { ShowLight(false); }

 private:
  void OnCreate() override { Init(); }
  void ShowLight(bool show);

  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Text> _count;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::ObjectRef _particleNode;
};
