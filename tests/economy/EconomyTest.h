#pragma once

#include "backend/data/InventoryManager.h"
#include "core/Managers.h"
#include "core/utils/Utils.h"
#include "economy/lives/BaseHeartManager.h"
#include "home/HomeController.h"
#include "platform/Preferences.h"
#include "tests/support/GameTest.h"

/// The game on its home page, early enough that no event interrupts.
class EconomyTest : public GameTest {
 protected:
  void BootHome() {
    Do("sync lv 5");
    Boot();
    Until([] { return HomeController::Current && HomeController::Current->IsAllProgressFinish; });
  }

  static int Amount(const std::string& item) { return Managers::Inventory->GetAmount(item); }
  static BaseHeartManager& Hearts() { return *Managers::Heart; }
  static engine::ObjectRef Canvas() { return Utils::GetCurrentUiCanvas(); }

  /// Waits for the reward pop-up, taps its button and waits until it has gone.
  void Collect() { Do("until RewardPanel/NextBtn\nwait 1.8\ntap RewardPanel/NextBtn\ngone @RewardPanel"); }
};
