#pragma once

#include "economy/counters/Tovu_HeartHud.h"

/// The game's counter of lives. Its template is "Economy/HeartHud".
class HeartHud : public Tovu::Tovu_HeartHud {
 public:
  /// The one created last.
  static inline engine::Handle<HeartHud> Current;

  /// For other screens to copy.
  engine::Handle<engine::Text> TimeLabel;

  /// Does nothing without a counter.
  static void TrySetAutoUpdate(bool autoUpdate);

 private:
  void SetUpHook() override;
};
