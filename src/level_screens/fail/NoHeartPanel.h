#pragma once

#include "level_screens/LevelPopup.h"

/// No life is left: shows the wait for the next, and offers a refill for coins or one more try for an ad.
class NoHeartPanel : public LevelPopup {
 public:
  static constexpr int REFILL_PRICE = 900;

  void ShowCloseButton() { _colseBtn->SetActive(true); }

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Routine UpdateTimeLabel();
  void ShowRecoverTime();
  void UpdateRecoverTime(const std::string& timeStr);
  engine::Task<> OnRvBtnClick();
  void OnCoinBtnClick();
  void PlayLevel();
  engine::Task<> OnColseBtnClick();
  void BackToHome();

  ButtonRef _colseBtn;
};
