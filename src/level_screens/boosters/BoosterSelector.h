#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Switches one start booster on or off, for this level and the next ones, and shows its stock, period or lock.
class BoosterSelector : public engine::Component {
 public:
  /// The booster's inventory key.
  std::string Type;

  void OnClick();
  void UpdateState();

 private:
  enum class Stage { Locked, Unlimited, InStock, Empty };

  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

  bool IsRocket() const;
  int UnlockLevel() const;
  bool IsLock() const;
  Stage CurrentStage() const;
  bool GetSelected() const;
  void SetSelected(bool selected);
  bool HasShowTutorial() const;
  void SetShowTutorial();
  void UpdateIconState();
  void UpdateTime();
  engine::Task<> ShowBuyToolPanel();

  engine::ObjectRef _selectBg;
  Stage _stage = Stage::Locked;
  /// Seconds since the period's time was last shown.
  float _timeTemp = 0;
};
