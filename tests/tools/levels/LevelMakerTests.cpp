/*
 * Checks the rules for level tables by feeding in small ones that mostly break them, and the belts
 * of the shipped arrangements by measuring them. Both tests go through ReadArrangements(), so a
 * shipped drawing that it rejects fails as well.
 */
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "platform/desktop/TemporaryFolder.h"
#include "tools/levels/LevelTable.h"

namespace levels {
namespace {

using PuzzleNS::ShelfLayer;

/// What the maker says to these drawings and this table of moving levels.
std::string Complaint(const std::string& drawings, const std::string& table) {
  const platform::TemporaryFolder folder;
  std::ofstream(folder.Path() / "a") << drawings;
  std::ofstream(folder.Path() / "t") << table;
  try {
    ReadLevelTable(folder.Path() / "t", LevelList::Moving, ReadArrangements(folder.Path() / "a"));
    return "";
  } catch (const std::runtime_error& error) {
    // The message starts with the path; without the folder and its slash it begins with the file's
    // name and the line.
    return std::string(error.what()).substr(folder.Path().string().size() + 1);
  }
}

TEST(LevelMaker, NamesTheLineThatBreaksARule) {
  const std::string row = "[row]\nX X X # three\n";
  // Drawings, table and complaint, which is empty if the maker must accept them. The first two
  // cases straddle a limit: a space of 6 passes and 7 does not.
  const std::array<std::string, 3> cases[] = {
      {row, "1 row 9 6", ""},
      {row, "1 row 9 7", "t:1: space must be from 3 to 6"},
      {row, "\n2 row 9 5", "t:2: the number must be 1"},
      {row, "1 ring 9 5", "t:1: there is no such arrangement"},
      {row, "1 row 9 5\n2 row 9 5", "t:2: the level before has the same arrangement"},
      {"[row]\nX 3 3", "1 row 9 3", "t:1: a level needs two ordinary shelves"},
      {"[row]\nX X", "", "a:2: a row has three marks"},
      {"[row]\n< < > <", "", "a:2: a belt across is a row of 4 to 12 equal marks"},
      {"[row 8]\n^ X X\nX X X", "", "a:3: a belt up or down needs its whole column"},
      {"[row]\n^ X X", "", "a:1: the number of shelves after the name must be from 4 to 12"},
  };
  for (const auto& [drawings, table, complaint] : cases) EXPECT_EQ(Complaint(drawings, table), complaint);
}

TEST(LevelMaker, EveryShippedBeltWrapsOutOfViewWithoutAGap) {
  for (const auto& [name, shelves] : ReadArrangements(SOURCE_CONTENT "/levels/arrangements.txt")) {
    // Shelves belong to one belt if they move along the same axis and share the other coordinate.
    std::map<std::pair<bool, float>, std::vector<float>> belts;
    for (const ShelfLayer& shelf : shelves) {
      const bool isRow = shelf.IsMove <= ShelfLayer::MOVE_RIGHT;
      if (shelf.IsMove > 0)
        belts[{isRow, isRow ? shelf.Pos.y : shelf.Pos.x}].push_back(isRow ? shelf.Pos.x : shelf.Pos.y);
    }
    for (const auto& [belt, places] : belts) {
      const float spacing = std::abs(places[1] - places[0]);
      // One spacing more than the distance from first to last. Four shelves 9 apart span 36, so on
      // a belt centred on zero the end ones must be at 13.5 and -13.5.
      const float span = spacing * static_cast<float>(places.size());
      EXPECT_GE(span, belt.first ? 27 : 55) << name;
      EXPECT_NEAR(std::abs(places.front()), (span - spacing) / 2, 0.01) << name;
      EXPECT_NEAR(places.front(), -places.back(), 0.01) << name;
    }
  }
}

}  // namespace
}  // namespace levels
