#pragma once

#include "economy/counters/Tovu_BaseHud.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

namespace Tovu {

/// The kit's counter of lives, with the time to the next one or to the end of an unlimited period.
class Tovu_HeartHud : public Tovu_BaseHud {
 public:
  /// Each time the counter begins to follow the inventory again.
  engine::Event<> AutoUpdateEvent;

  void PlayShakeAnimation() override;
  void SetAutoUpdate(bool isAuto) override;
  void RefreshTimeLabel();

 protected:
  void SetUpHook() override;

  engine::Handle<engine::Text> _timeLabel;

 private:
  void OnEnable() override { _updateTime = UpdateTimeLabel(); }
  void OnDisable() override { _updateTime.Stop(); }
  engine::Routine UpdateTimeLabel();
  void SetFontAsset();

  engine::ObjectRef _infiniteGo;
  engine::Routine _updateTime;
};

}  // namespace Tovu
