#pragma once

#include <string>

#include "economy/counters/ItemCounter.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

/// A counter of any item: "Icon" and "Text" in a row, on a background that can be changed.
class InventoryHud : public ItemCounter {
 public:
  /// Of several loads the last one asked for wins. An unknown key leaves the picture as it was.
  engine::Task<> SetIcon(std::string key) { return ShowWhenLoaded(_icon, std::move(key)); }
  void SetIcon(engine::SpriteRef sprite);
  engine::Task<> SetBackground(std::string key) { return ShowWhenLoaded(_bg, std::move(key)); }
  void SetBackground(engine::SpriteRef sprite);
  void SetBackgroundColor(engine::Color color);
  void SetPadding(float left, float right, float top, float bottom);

  void PlayShakeAnimation();
  void FadeIn(float duration) { FadeTo(1, duration); }
  void FadeOut(float duration) { FadeTo(0, duration); }

  engine::Handle<engine::Image> GetIcon() const { return _icon; }
  engine::Handle<engine::Text> GetText() const { return _text; }
  engine::Vec3 GetIconWorldPosition() const;
  /// In the space of the nearest canvas above.
  engine::Vec2 GetIconCanvasPosition() const;

 protected:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;

 private:
  engine::Task<> ShowWhenLoaded(engine::Handle<engine::Image> image, std::string key);
  void FadeTo(float alpha, float duration);

  engine::Handle<engine::Image> _bg;
};
