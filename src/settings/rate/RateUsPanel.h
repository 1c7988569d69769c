#pragma once

#include "settings/rate/RatePrompt.h"

/// Asks for a rating after the wins that `GameUtils::ShouldShowRateUs` picks.
class RateUsPanel : public RatePrompt {
 public:
  RateUsPanel() : RatePrompt("PopupCommon") {}

  /// At once.
  static engine::Handle<RateUsPanel> Show(engine::ObjectRef parent);

 private:
  void ShowFeedbackPanel(int starIndex, engine::ObjectRef parent) override;
};
