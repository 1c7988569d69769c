#pragma once

#include <cstdint>

#include "level/play/LevelPart.h"

/// Counts the matches that follow each other in time, and sounds them.
class ComboChain : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// The seconds within which the next match must come. The longer the chain, the fewer.
  static int IntervalFor(int combo);

  int Count() const { return _combo; }
  float TimeLeft() const { return _comboTime; }
  /// Adds a match, and gives the new count.
  int Raise();
  /// Once a frame.
  void Update();
  engine::SpriteRef GetComboImg(int index) const;
  engine::Task<> PlayCombo();
  static void PlayComboVibrate();

 private:
  int _combo = 0;
  float _comboTime = 0;
  /// Matches in very quick succession have a second sound, which rises too.
  int _comboStreak = 1;
  /// Unix milliseconds.
  int64_t _lastComboTime = 0;
};
