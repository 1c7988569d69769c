/*
 * Gives tests complete boards without starting the game. Lay turns a record into a board for a
 * level, using a context that points to the fixture's own Config. Shipped feeds it a record from
 * the game's files, and Record supplies plain ones. Drawn lets Lay build the structure and then
 * overwrites the goods with letters, which Picture and Pool turn back into text for comparison.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/LevelSchedule.h"
#include "board/catalogue/LevelCatalogue.h"
#include "engine/assets/Assets.h"

/// Boards on the game's own tables, with no game running.
class BoardTest : public testing::Test {
 protected:
  /// An ordinary level without golden or secret goods, and without new kinds.
  static constexpr int PLAIN_LEVEL = 43;

  BoardTest() { Config.Startup(); }

  /// A record of ordinary shelves, followed by single shelves of these depths.
  static PuzzleNS::Puzzle Record(int shelves, int sets, int space = 5, const std::vector<int>& singles = {}) {
    PuzzleNS::Puzzle puzzle{.RorivTypes = sets, .FrontSpace = space};
    puzzle.Shelfs.resize(shelves);
    for (const int depth : singles) puzzle.Shelfs.push_back({.IsSingle = 1, .SingleDepth = depth});
    return puzzle;
  }

  // The context keeps a pointer to Config, so changes a test makes to the tables reach boards laid
  // afterwards, and a board must not outlive its fixture.
  BoardContext ContextAt(int level, unsigned seed = 1) const {
    return {.Config = &Config, .LevelIndex = level - 1, .IsSoldOut = LevelSchedule::IsSoldOut(level), .Seed = seed};
  }

  std::shared_ptr<GameData> Lay(PuzzleNS::Puzzle puzzle, int level = PLAIN_LEVEL, unsigned seed = 1) const {
    // The record and the context both carry the level index and must agree. Tests that call
    // GameData::Create directly have to set this themselves.
    puzzle.Index = level - 1;
    return GameData::Create(std::move(puzzle), ContextAt(level, seed));
  }

  std::shared_ptr<GameData> Shipped(int level, unsigned seed = 1) {
    return Lay(_catalogue.Load(level - 1, {}, LevelSchedule::MoveOrdinal(level)), level, seed);
  }

  /// A board drawn by hand. A shelf is "front|back" with a letter or '.' for each slot; "*" begins a single shelf.
  std::shared_ptr<GameData> Drawn(const std::vector<std::string>& shelves, const std::string& pool = "",
                                  int level = PLAIN_LEVEL) const {
    PuzzleNS::Puzzle puzzle;
    for (const std::string& shelf : shelves) {
      // Without a '|' find returns npos, so the whole length counts: "AB." and "AB.|C.." are both
      // 3 wide.
      const int width = static_cast<int>(std::min(shelf.find('|'), shelf.size()));
      puzzle.Shelfs.push_back(shelf[0] == '*' ? PuzzleNS::ShelfLayer{.IsSingle = 1}
                                              : PuzzleNS::ShelfLayer{.Width = width});
    }
    const std::shared_ptr<GameData> board = Lay(puzzle, level);
    // Whatever Lay dealt is discarded here, before the drawing is filled in.
    board->ShowRoriv.assign(shelves.size(), {});
    board->ShelfCurDeep.assign(shelves.size(), 0);
    board->HiddenRorivPool.assign(pool.begin(), pool.end());
    for (int shelf = 0; shelf < board->ShelfCount(); ++shelf) Fill(*board, shelf, shelves[shelf]);
    // Depths of single shelves are counted from the goods, so this has to follow Fill.
    for (const int shelf : board->SingleList) board->ShelfCurDeep[shelf] = board->GetSingleShelfCurCount(shelf);
    board->LeftRoriv = static_cast<int>(board->GetShowRoriv().size() + pool.size());
    return board;
  }

  /// One shelf as "front|back".
  static std::string Picture(const GameData& board, int shelf) {
    std::string picture;
    for (const int line : {GoodData::FRONT_LINE, GoodData::BACK_LINE}) {
      if (line == GoodData::BACK_LINE) picture += '|';
      for (int slot = 0; slot < board.Puzzle.Shelfs[shelf].Width; ++slot) {
        const GoodPtr good = board.TryGetGoodData(shelf, line, slot);
        // Kinds are readable here only if they are letter codes, as on boards from Drawn.
        picture += good ? static_cast<char>(good->Type) : '.';
      }
    }
    return picture;
  }

  static std::string Pool(const GameData& board) {
    return {board.HiddenRorivPool.begin(), board.HiddenRorivPool.end()};
  }

  ConfigManager Config;

 private:
  static void Fill(GameData& board, int shelf, const std::string& drawing) {
    GoodData next{.ShelfIndex = shelf};
    for (const char mark : drawing) {
      if (mark == '|') {
        next = {.ShelfIndex = shelf, .ShelfLine = GoodData::BACK_LINE};
        continue;
      }
      // A '.' or '*' places no good but still takes up a position: in "A.B" the B stands at slot
      // 2. Each good is a copy of next, so advancing it leaves placed goods alone.
      next.Type = mark;
      if (std::isalpha(mark)) board.ShowRoriv[shelf][next.ShelfLine].push_back(std::make_shared<GoodData>(next));
      ++next.ShelfPos;
    }
  }

  LevelCatalogue _catalogue{engine::Assets::ReadFile};
};
