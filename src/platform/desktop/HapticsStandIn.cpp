#include "platform/CallJournal.h"
#include "platform/services/Haptics.h"

namespace platform {
namespace {

/// A desktop has no motor, so a pulse is only journalled.
class HapticsStandIn : public Haptics {
 public:
  void Init() override {}

  void Vibrate(int64_t milliseconds, int amplitude) override {
    Journal().Record(CallKind::Vibrate, "vibrate", {{"milliseconds", milliseconds}, {"amplitude", amplitude}});
  }
};

}  // namespace

Haptics& Vibrator() {
  static HapticsStandIn vibrator;
  return vibrator;
}

}  // namespace platform
