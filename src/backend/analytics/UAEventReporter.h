#pragma once

#include <string>

/// Logs an event when one of the player's growing counters reaches a milestone.
class UAEventReporter {
 public:
  static UAEventReporter& Instance();

  /// Starts watching the coins gained and the ads shown. Call it once.
  void AddAnalyseEvent();
  void LogActiveDay();
  void LogFailEvent();
  /// In seconds; `totalTime` includes `addDuration`.
  void LogTotalPlayTime(int addDuration, int totalTime);
  void OnInventoryGain(const std::string& key, int amount, int total);
  void OnRvShow(int count);
  void OnInterShow(int count);
};
