#pragma once

#include <string>

#include "platform/NativeBridge.h"
#include "platform/SettingsStore.h"

namespace platform {

/// The names on which the game and the native billing plug-in agree.
struct BillingPlugin {
  static constexpr const char* CLASS = "com.vortela.iap.GooglePay";
  static constexpr const char* PURCHASE_SUCCESS = "OnPurchaseSuccess";
  static constexpr const char* PURCHASE_FAIL = "OnPurchaseFail";
  static constexpr const char* RESTORE_FINISHED = "OnNotifyRestoreFinished";
  static constexpr double MICROS_PER_UNIT = 1'000'000;

  /// The object to which its messages go.
  static std::string Receiver() { return Settings().GetString("billing_receiver", "Managers"); }
};

}  // namespace platform
