#pragma once

#include <string>

class GameController;

/// What a level reports to the analytics.
class LevelEvents {
 public:
  enum class SetKind { Plain, Golden, Secret };

  /// An event with the level's figures.
  static void LogEvent(const GameController& game, const std::string& name);
  /// The events of a win, while the won level is still the current one.
  static void LogDoneEvent(const GameController& game);
  /// Whether winning the level of this number has an event of its own.
  static bool IsMilestone(int level);

  /// Whether each match of the current level is to be reported.
  static bool ShouldLogFindEvent();
  /// Reports how a set was found, and starts counting for the next.
  static void LogFindItem(const GameController& game, int type, SetKind kind);
};
