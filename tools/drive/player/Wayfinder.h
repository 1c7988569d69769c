#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "drive/Driver.h"
#include "engine/base/Handle.h"
#include "platform/RandomSource.h"

namespace drive {

/// Gets from any screen to the next level, or home, as a player would: by the buttons that lead on or out. Out of
/// lives, it leaves the game alone for a while. Each method throws at a dead end.
class Wayfinder {
 public:
  enum class Goal { Level, Home };

  explicit Wayfinder(Driver& driver) : _driver(driver) {}

  /// Until a board, or the home page, takes touches.
  void Proceed(Goal goal);
  /// Proceeds and plays, again after a loss, until the level is won.
  void WinLevel();

  /// The classes of the panels and dialogs seen on the way.
  std::set<std::string> Met;
  /// The number of the level, for each time that one was lost.
  std::vector<int> Losses;

 private:
  static bool IsAt(Goal goal);
  void NotePanels();
  /// Taps the most promising button within reach, if there is one that has not been tried enough.
  bool TapWayOn(Goal goal);
  void TapAnything();

  Driver& _driver;
  /// How often each button has been tapped, by path, since the last rest.
  std::map<std::string, int> _taps;
  std::set<std::type_index> _classesSeen;
  platform::RandomSource _random{1};
};

}  // namespace drive
