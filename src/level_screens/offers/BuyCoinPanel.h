#pragma once

#include "level_screens/LevelPopup.h"

/// Offers a few coins for an ad.
class BuyCoinPanel : public LevelPopup {
 public:
  static constexpr int COIN_NUM = 50;

 private:
  void OnStart() override;
  engine::Task<> OnAdClick();
};
