#pragma once

#include "settings/rate/RateForm.h"

namespace Brisko::Dialog {

/// The framework's form for a rating below five stars.
class RateFeedbackPanel : public RateForm {
 public:
  static constexpr const char* PATH = "Rate/Prefab/RateFeedbackPanel.prefab";

  RateFeedbackPanel() : RateForm("SafeArea/Bg") {}

  /// `starIndex` counts from 0, here and below.
  static engine::Task<> Show(int starIndex, engine::ObjectRef parent);

  void SetStarCount(int starIndex);
  void UpdateLocalization() override;

 private:
  int CountRows(const std::string& text, const std::string& added) const override;
  void ShowOutcome(bool isSent, engine::ObjectRef parent) override;
};

}  // namespace Brisko::Dialog
