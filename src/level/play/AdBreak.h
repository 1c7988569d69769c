#pragma once

#include "level/play/LevelPart.h"

/// Interrupts a long level with an ad, where the remote configuration asks for that.
class AdBreak : public LevelPart {
 public:
  using LevelPart::LevelPart;

  void InitAdBreak();
  /// Opens the pop-up if a break is due.
  engine::Task<> ShowAdBreak();

 private:
  bool IsDue() const;

  /// Seconds of play between breaks. There are none unless this is above 0.
  int _adBreakInterval = -1;
  /// The first break needs more matches than this.
  int _firstAdBreakMatchCount = 0;
  /// No limit unless above 0.
  int _maxAdBreakCount = 0;
};
