#pragma once

#include "home/IHomeEventBase.h"

/// The lucky wheel's icon. Every `ConfigManager::SPIN_INTERVAL` won levels earn a free spin; any other costs an ad.
class HomeEventSpin : public IHomeEventBase {
 public:
  static bool IsShow() { return true; }
  static bool IsFreeSpinDue();

  HomeEvent GetEventType() const override { return HomeEvent::Spin; }
  void StartProgress() override { FinishAfter(CheckCollect()); }
  void PlayIconIdle() override { PlayIconAnimation("spin_idle"); }
  void Refresh() { Init(); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Init() override;
  engine::Task<> OnClickBtn();

  /// Takes in the won levels, then offers the free spins one after another.
  engine::Task<> CheckCollect();
  /// Ends when the wheel has gone, and answers whether it was spun.
  engine::Task<bool> ShowSpin(bool byClick);
  /// Pays for a free spin.
  void OnSpinOver();

  CountBar _bar;
  /// Opens the wheel once by itself even without a free spin.
  bool _showAdSpinOnce = false;
};
