// The level scene, and one level of each kind.

#include <algorithm>

#include "board/GameData.h"
#include "drive/LevelPlayer.h"
#include "drive/ScreenEntry.h"
#include "level/GoodScript.h"

namespace drive {
namespace {

/// Shows the level a few moves in.
auto Played(int level, int moves, std::function<void(GameData&)> prepare = {}) {
  // Captures by copy, because the function is kept in an entry and runs long after this call and
  // its arguments are gone.
  return [=](Driver& driver) {
    EnterLevel(driver, level, prepare);
    // Moves can be made only once the board is ready, so this stands between entering and playing.
    driver.Do("ready");
    LevelPlayer(driver).Autoplay(moves);
  };
}

const ScreenEntry PLAIN("GameScene", Played(9, 0));
const ScreenEntry GOLDEN("GoldenLevel", Played(22, 0));
// Runs what Played returns at once, with no moves, to start from a fresh board.
const ScreenEntry SECRET("SecretLevel", [](Driver& driver) {
  constexpr int MOST_MOVES = 15;
  Played(31, 0)(driver);
  // The covers may all start in the back rows.
  const auto isCovered = [](const GoodView& good) { return good->IsSecret; };
  // The front row is checked before a move: with a cover there from the start no move is made, and
  // without one it gives up after 15.
  for (int move = 0; move < MOST_MOVES && std::ranges::none_of(GameController::Current->FrontRoriv, isCovered);
       ++move) {
    LevelPlayer(driver).Autoplay(1);
  }
});
const ScreenEntry SOLD_OUT("SoldOutLevel", Played(19, 16));
const ScreenEntry SINGLE("SingleShelfLevel", Played(28, 0));
const ScreenEntry BELT("BeltLevel", Played(24, 0));
const ScreenEntry LIFT("LiftLevel", Played(44, 0));
// The same level as PLAIN, with two entries put in its lock list before play, then four moves in.
const ScreenEntry LOCKED("LockedShelfLevel", Played(9, 4, [](GameData& board) { board.LockList = {1, 4}; }));

// The board has to be ready first, since both animations are played on the current controller.
const ScreenEntry BOOSTERS("StartBoosters", [](Driver& driver) {
  Played(23, 0)(driver);
  GameController::Current->PlayBoosterRocketAnim(4, false, false);
  GameController::Current->PlayBoosterClockAnim(20, false, false);
});

}  // namespace
}  // namespace drive
