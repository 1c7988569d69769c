#pragma once

#include "settings/rate/RatePrompt.h"

namespace Brisko::Dialog {

/// The framework's request for a rating.
class RatePanel : public RatePrompt {
 public:
  static constexpr const char* PATH = "Rate/Prefab/RatePanel.prefab";

  RatePanel() : RatePrompt("SafeArea/Bg") {}

  /// At once.
  static engine::Handle<RatePanel> Show(engine::ObjectRef parent);

 private:
  void OnCreate() override;
  void ShowFeedbackPanel(int starIndex, engine::ObjectRef parent) override;
};

}  // namespace Brisko::Dialog
