#pragma once

#include "home/IHomeEventBase.h"

/// Collects the stars won in levels. Every `ConfigManager::STARBOX_INTERVAL` of them drop a box of coins.
class HomeEventStarBox : public IHomeEventBase {
 public:
  static constexpr int STARBOX_COIN_COUNT = 5;

  static bool IsShow() { return true; }

  HomeEvent GetEventType() const override { return HomeEvent::StarBox; }
  void StartProgress() override { FinishAfter(CheckCollect()); }
  void PlayIconIdle() override { PlayIconAnimation("box_idle"); }
  void Refresh() { Init(); }

 private:
  void OnCreate() override;
  void Init() override;
  void OnClickBtn() const;

  engine::Task<> CheckCollect();
  /// Pays every full box, and ends when the pop-up has gone.
  engine::Task<> ShowBoxReward(int total);

  CountBar _bar;
};
