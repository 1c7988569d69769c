#pragma once

#include "settings/rate/RateForm.h"

/// The game's form for a rating below five stars.
class RateUsFeedbackPanel : public RateForm {
 public:
  RateUsFeedbackPanel() : RateForm("PopupCommon") {}

  /// `starIndex` counts from 0.
  static engine::Task<> Show(int starIndex, engine::ObjectRef parent);

  /// From 1 to 5.
  engine::Task<> SetStarCount(int count);
  void UpdateLocalization() override;

 private:
  int CountRows(const std::string& text, const std::string& added) const override;
  void ShowOutcome(bool isSent, engine::ObjectRef parent) override;
};
