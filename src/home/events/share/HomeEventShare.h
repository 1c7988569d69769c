#pragma once

#include "home/IHomeEventBase.h"

/// Invites the player to recommend the game. Its panel also opens by itself, three times in all.
class HomeEventShare : public IHomeEventBase {
 public:
  static bool IsShow();

  HomeEvent GetEventType() const override { return HomeEvent::Share; }
  void StartProgress() override { FinishAfter(TryShowSharePanel()); }
  void PlayIconIdle() override { PlayIconAnimation("Idle"); }

 private:
  void OnCreate() override;
  void Init() override {}
  void OnClickBtn();
  engine::Task<> TryShowSharePanel();
};
