#pragma once

/// Why a level cannot go on.
enum class FailReason {
  NotFail = 0,
  /// No move can make a match. The player is pointed to the tools.
  NoMove = 1,
  /// No front slot is free.
  NoSpace = 2,
  /// The clock ran out. The board never reports this; the level's controller does.
  NoTime = 3,
};
