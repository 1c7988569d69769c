#pragma once

#include "board/GameData.h"
#include "drive/LevelPlayer.h"
#include "level/GameController.h"
#include "level/GoodScript.h"
#include "level/ShelfScript.h"
#include "tests/support/GameTest.h"

/// A level under the driver, with its own board or with one that the test lays out.
class LevelTest : public GameTest {
 protected:
  using Prepare = std::function<void(GameData&)>;
  /// Has every tool, and neither a tutorial nor special goods.
  static constexpr int PLAIN_LEVEL = 7;

  /// Enters the level and waits until it takes touches.
  void Enter(int level, const Prepare& prepare = {});
  /// Each text is a shelf, such as "11.|2.3": its front row, and its back row if it has one. A digit is a kind.
  void Play(const std::vector<std::string>& shelves, const Prepare& prepare = {}, int level = PLAIN_LEVEL);

  static GameController& Game() { return *GameController::Current; }
  static GameData& Board() { return *Game().Data; }
  /// A shelf's front row, as `Play` takes it.
  static std::string Front(int shelf);
  static GoodView ViewAt(int shelf, int slot);
  engine::Vec2 PointOf(int shelf, int slot) { return drive::LevelPlayer(Driver()).ScreenPointOf({shelf, slot}); }
  bool HasPlayed(std::string_view sound) { return !Calls("sound", sound).empty(); }

  /// Lets the board come to rest. Each record must then have one view, in its slot, and there must be no other view.
  void ExpectViewsMatchBoard();
  /// An ad after a win would wait to be closed.
  void SetUp() override { Do("standin ads no-fill"); }
  void TearDown() override { EXPECT_THAT(Problems(), testing::IsEmpty()); }
};
