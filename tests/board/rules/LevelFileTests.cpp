/*
 * Pins the binary level format and the catalogue that picks a record for each level. Exact bytes
 * fix what is written, while reading is tested with unknown, missing, cut and damaged data, where
 * the one permitted failure is LevelError. The catalogue runs on a reader function that invents
 * its files, so the chosen file and its size can be read off the result.
 */
#include <fmt/format.h>

#include "board/format/LevelFile.h"
#include "platform/Hashes.h"
#include "tests/board/rules/BoardTest.h"

namespace {

using namespace std::string_literals;
using LevelFile::Deserialize;
using LevelFile::Serialize;
using PuzzleNS::Puzzle;
using PuzzleNS::ShelfLayer;

class LevelFiles : public BoardTest {};

TEST_F(LevelFiles, AreWrittenByteForByte) {
  EXPECT_EQ(platform::ToHex(Serialize(PuzzlePkg{{1, 2, 300}})), "81a163930102cd012c");
  EXPECT_EQ(platform::ToHex(Serialize(ShelfLayer{.Pos = {0, 1.5F, 0}, .Type = 2, .IsMove = -1})),
            "970393ca00000000ca3fc00000ca0000000093ca00000000ca00000000ca00000000020000ff");

  const Puzzle puzzle{200, 2, 3, 4, 5, 6, 7, 8, 9, 10, -70000, {{4, {1, 2, 3}, {4, 5, 6}, 7, 8, 9, 10}, {}}};
  EXPECT_THAT(platform::ToHex(Serialize(puzzle)), testing::StartsWith("8ca169ccc8a2746902"));
  // The fields hold different values, so two that were swapped between writing and reading would
  // show.
  EXPECT_EQ(Deserialize<Puzzle>(Serialize(puzzle)), puzzle);
}

TEST_F(LevelFiles, ReadingSkipsWhatItDoesNotKnowAndDefaultsWhatIsMissing) {
  // The "s" suffix keeps the zero byte inside the text. The key "tp" occurs twice, and the later
  // value, 256, wins.
  const Puzzle read =
      Deserialize<Puzzle>("\x84\xa1I\x92\x01\x80\xa2tp\x01\xa2tp\xd1\x01\x00\xa1s\x92\x90\x92\x04\x91\x02"s);
  EXPECT_EQ(read, (Puzzle{.RorivTypes = 256, .Shelfs = {{}, {.Width = 4, .Pos = {2, 0, 0}}}}));
  // A missing coordinate becomes 0, and a surplus third one is skipped.
  EXPECT_EQ(Deserialize<PuzzleNS::IVec2>("\x91\x05").ToString(), "(5,0)");
  EXPECT_EQ(Deserialize<PuzzleNS::IVec2>("\x93\x05\x06\xc0").ToString(), "(5,6)");
  // The literal is split because "c" is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_THAT(Deserialize<PuzzlePkg>("\x81\xa1"
                                     "c\xc0")
                  .classicIds,
              testing::IsEmpty());
}

TEST_F(LevelFiles, NonsenseIsAnError) {
  const std::string cases[] = {
      "",
      "\xc0",
      "\xc1",
      "\x81\x01\x01",
      "\x81\xa1i\xa1x",
      "\x81\xa1i\xce\x80\x00\x00\x00"s,
      "\x81\xa1s\x91\xc0",
      "\x81\xa1s\x91\x92\x03\xc0",
      "\x81\xa1s\xdd\xff\xff\xff\xff",
      "\x81\xa1x\xdb\xff\xff\xff\xff",
      "\x81\xa1x" + std::string(100'000, '\x91'),
      std::string(5 << 20, '\x80'),
  };
  for (const std::string& bytes : cases) {
    // Some cases run to megabytes, so a failure message shows the first 16 bytes.
    EXPECT_THROW(Deserialize<Puzzle>(bytes), LevelError) << platform::ToHex(bytes.substr(0, 16));
  }
}

TEST_F(LevelFiles, ADamagedFileEitherFailsOrPlays) {
  const std::string whole = engine::Assets::ReadFile("Puzzles/p22").value();
  // Stops one byte short of the whole file: every shorter piece must be refused.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(Deserialize<Puzzle>(whole.substr(0, length)), LevelError);
  }
  BoardRandom random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = whole;
    for (int hit = 0; hit < 2; ++hit) damaged[random.Below(std::ssize(whole))] = static_cast<char>(random.Below(256));
    try {
      // Two bytes are overwritten per round. The result may load and must then survive a deal and
      // a second one, or it may throw LevelError; any other exception fails the test. The fixed
      // random seed makes a failing round repeatable.
      Lay(Deserialize<Puzzle>(damaged), random.Pick(std::vector{1, 10, 29, 31, 36}))->RefreshRoriv(true);
    } catch (const LevelError&) {
      continue;
    }
  }
}

/// 40 classic levels of seven shelves and two moving ones. A record's time is its file's number.
LevelCatalogue SmallCatalogue() {
  // Paths ending in "index" get the list of ids, 0 to 39 or 0 to 1. For others the number after
  // the last "p" becomes the time, so "p22" gives 22.
  return LevelCatalogue([](const std::string& path) -> std::optional<std::string> {
    PuzzlePkg index;
    for (int id = 0; id < (path.starts_with("PuzzlesMove/") ? 2 : 40); ++id) index.classicIds.push_back(id);
    if (path.ends_with("index")) return Serialize(index);
    return Serialize(Puzzle{.Time = std::stoi(path.substr(path.rfind('p') + 1)),
                            .RorivTypes = path.starts_with("PuzzlesMove/") ? 11 : 10,
                            .Shelfs = std::vector<ShelfLayer>(7)});
  });
}

TEST(Catalogue, RepeatsItsListsAndResizesRepeatedLevels) {
  // After the 40 files the last eight repeat: index 40 gives file 32, 41 gives 33 and 48 gives 32
  // again, with new set counts. A rule starting with 5 lets resizing begin at index 5, where 10
  // sets become 28, but a 3 in third place keeps the 10. Of the two moving levels, ordinal 1 is
  // file 1 as stored, and ordinal 2 wraps to file 0 with 40 sets.
  const struct {
    int Index;
    std::vector<int> Rule;
    int MoveOrdinal, File, Sets;
  } cases[] = {
      {39, {}, -1, 39, 10},
      {40, {}, -1, 32, 40},
      {41, {}, -1, 33, 37},
      {48, {}, -1, 32, 38},
      {4, {5, 7, 2, 60, 40}, -1, 4, 10},
      {5, {5, 7, 2, 60, 40}, -1, 5, 28},
      {5, {5, 7, 3, 60, 40}, -1, 5, 10},
      {40, {}, 1, 1, 11},
      {40, {}, 2, 0, 40},
  };
  for (const auto& [index, rule, moveOrdinal, file, sets] : cases) {
    const Puzzle puzzle = SmallCatalogue().Load(index, rule, moveOrdinal);
    EXPECT_EQ(std::tuple(puzzle.Index, puzzle.Time, puzzle.RorivTypes), std::tuple(index, file, sets));
  }
  // A reader that finds no file must end in LevelError, not in an empty level.
  EXPECT_THROW(LevelCatalogue([](const std::string&) { return std::nullopt; }).Load(0, {}, -1), LevelError);
}

}  // namespace
