#pragma once

#include "economy/counters/ItemCounter.h"

namespace Tovu {

/// The kit's counter: "Bg" with "Icon" and "Text" in it, and optional "HudSparks".
class Tovu_BaseHud : public ItemCounter {
 public:
  virtual void PlayShakeAnimation() {}
  virtual void SetAutoUpdate(bool isAuto) { AutoUpdate = isAuto; }
  /// Lets "+N" rise beside the counter.
  virtual void PlayAddNumberAnimation(int num);

  engine::ObjectRef GetIconNode() const;
  void PlaySparks() const;
  /// Draws the counter above the dialogs, where it takes no touches.
  void SetTop();
  void RevertToOriginLayer();

 protected:
  void SetUpHook() override;
  /// Counts to the stored amount, and shows what was gained meanwhile.
  void CatchUp();
  void ShowGain(int num, engine::Vec2 offset);

  engine::ObjectRef _bgNode;
};

}  // namespace Tovu
