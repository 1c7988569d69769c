#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace PuzzleNS {

/// One shelf of a level.
struct ShelfLayer {
  /// The codes of `IsMove`.
  static constexpr int MOVE_LEFT = 1;
  static constexpr int MOVE_RIGHT = 2;
  static constexpr int MOVE_UP = 3;
  static constexpr int MOVE_DOWN = 4;

  /// Slots in each row.
  int Width = 3;
  glm::vec3 Pos{0.0F};
  glm::vec3 Rotate{0.0F};
  /// The look of a moving shelf; part of its template's name.
  int Type = 0;
  /// Above 0: a stack that shows one good at a time and takes no drops.
  int IsSingle = 0;
  /// How many goods that stack holds.
  int SingleDepth = 0;
  /// 0 for a fixed shelf, else the direction of its belt.
  int IsMove = 0;

  bool operator==(const ShelfLayer&) const = default;
};

/// One level. The game reads `Index`, `Time`, `RorivTypes`, `FrontSpace` and `Shelfs`; the rest is for design tools.
struct Puzzle {
  int Index = 0;
  /// Seconds on the clock. Only the first six levels use it; later ones compute their time.
  int Time = 0;
  int RandomCount = 0;
  int RandomRange = 0;
  /// The sets of three that the level holds.
  int RorivTypes = 0;
  int RorivCount = 0;
  /// The front slots that start empty.
  int FrontSpace = 0;
  int BackSpace = 0;
  int LockShelfCount = 0;
  int LockShelfDepth = 0;
  int IsDifficult = 0;
  std::vector<ShelfLayer> Shelfs;

  int GetTotalShelfWidth() const {
    int width = 0;
    for (const ShelfLayer& shelf : Shelfs) width += shelf.Width;
    return width;
  }

  bool operator==(const Puzzle&) const = default;
};

}  // namespace PuzzleNS
