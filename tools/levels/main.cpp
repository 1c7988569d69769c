// The level maker: turns the tables of content/levels into the game's level files.

#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "board/format/LevelFile.h"
#include "tools/levels/LevelTable.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream output(file, std::ios::binary);
  // The flush is part of the test because the destructor would swallow a write error still held in
  // the buffer.
  if (!(output << bytes << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

/// The index goes last: the build takes it as the sign that the folder is whole.
void WriteList(const fs::path& folder, const std::vector<PuzzleNS::Puzzle>& puzzles) {
  // Clearing the folder first removes the old index and any level files that a now shorter list
  // would leave behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  PuzzlePkg index;
  for (const PuzzleNS::Puzzle& puzzle : puzzles) {
    // File names count from 1: a puzzle with Index 0 becomes "p1", and the index lists the same
    // number.
    index.classicIds.push_back(puzzle.Index + 1);
    WriteFile(folder / fmt::format("p{}", index.classicIds.back()), LevelFile::Serialize(puzzle));
  }
  WriteFile(folder / "index", LevelFile::Serialize(index));
}

void MakeLevels(const fs::path& tables, const fs::path& output) {
  const levels::Arrangements arrangements = levels::ReadArrangements(tables / "arrangements.txt");
  // ReadLevelTable needs no prefix, since its levels:: arguments bring in the namespace. This
  // folder is complete before the moving table is read.
  WriteList(output / "Puzzles", ReadLevelTable(tables / "classic.txt", levels::LevelList::Classic, arrangements));
  WriteList(output / "PuzzlesMove", ReadLevelTable(tables / "moving.txt", levels::LevelList::Moving, arrangements));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: zandorell-levels TABLES_FOLDER OUTPUT_FOLDER\n");
    // 2 means wrong usage, 1 a failed run.
    return 2;
  }
  try {
    MakeLevels(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
