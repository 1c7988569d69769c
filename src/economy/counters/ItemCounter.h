#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// What all counters share: an icon, and a number that counts to the amount of one inventory item whenever it changes.
class ItemCounter : public engine::Component {
 public:
  std::string InventoryKey;
  /// Whether inventory changes move the number. Off while rewards that are granted already are still in the air.
  bool AutoUpdate = true;

  /// The number shown now.
  int CurrentNumber() const { return _currentNumber; }
  void SetNumber(int num);
  /// Replaces a running count, whose callback then never runs.
  engine::Tween IncreaseTo(int num, float duration, std::function<void()> callback = {});
  engine::Tween IncreaseBy(int num, float duration, std::function<void()> callback = {});
  void SetIncreaseAnimTime(float time) { _increaseAnimTime = time; }
  /// In the world; zero without an icon.
  engine::Vec3 GetIconPos() const;
  /// For an amount that is granted already and still to fly in: shows that much less than is stored, and stops
  /// following, also when the counter has not started yet.
  void HoldBack(int amount);
  /// Follows the stored amount again, and counts up to it.
  void Follow();

 protected:
  void Bind(engine::Fields& fields) override;
  /// When the counter is created. Finds `_icon` and `_text`.
  virtual void SetUpHook() = 0;
  virtual void StartHook();
  int StoredAmount() const;
  void CountToStoredAmount() { IncreaseTo(StoredAmount(), _increaseAnimTime); }

  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Text> _text;

 private:
  void OnCreate() final { SetUpHook(); }
  void OnStart() final { StartHook(); }
  void OnInventoryChanged(const std::string& key, int amount);

  int _currentNumber = 0;
  int _heldBack = 0;
  float _increaseAnimTime = 0.3f;
  engine::Tween _numTween;
};
