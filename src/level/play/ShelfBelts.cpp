/*
 * Carries the moving shelves round in endless belts. On its first call UpdateMoveShelf groups them
 * by direction and lane, and from then on it shifts each shelf by its own velocity and wraps it at
 * the belt's ends. Shelves must stand in their places by that first call, since the belts are not
 * built again. The speed is read every frame, so SetSpeed works at once.
 */
#include "level/play/ShelfBelts.h"

#include <algorithm>

#include "board/GameData.h"
#include "engine/base/Time.h"
#include "level/ShelfScript.h"

using namespace engine;

namespace {

/// Shelves that lie no further apart than this across their direction share a belt.
constexpr float LANE_TOLERANCE = 0.05f;
// Used as indices into a Vec3, which makes 1 - axis the other one.
constexpr int X_AXIS = 0, Y_AXIS = 1;

Vec3 DirectionOf(const PuzzleNS::ShelfLayer& shelf) {
  switch (shelf.IsMove) {
    case PuzzleNS::ShelfLayer::MOVE_LEFT: return {-1, 0, 0};
    case PuzzleNS::ShelfLayer::MOVE_RIGHT: return {1, 0, 0};
    case PuzzleNS::ShelfLayer::MOVE_UP: return {0, 1, 0};
    case PuzzleNS::ShelfLayer::MOVE_DOWN: return {0, -1, 0};
    default: return Vec3(0);
  }
}

}  // namespace

Vec3 ShelfBelts::VelocityOf(int shelfIndex) const {
  return DirectionOf(Board().Puzzle.Shelfs.at(shelfIndex)) * _moveSpeed;
}

std::vector<ShelfBelts::Belt> ShelfBelts::FindBelts(int axis) const {
  std::vector<Belt> belts;
  for (const int index : Board().MoveList) {
    if (DirectionOf(Board().Puzzle.Shelfs[index])[axis] == 0) continue;
    const ShelfView shelf = _game.Shelfs.at(index);
    // A belt keeps the lane of its first shelf: after 0, a shelf at 0.04 joins and one at 0.08
    // opens a new belt.
    const float lane = shelf->Object()->Position()[1 - axis];
    auto belt =
        std::ranges::find_if(belts, [&](const Belt& other) { return std::abs(other.Lane - lane) <= LANE_TOLERANCE; });
    if (belt == belts.end()) belt = belts.insert(belt, {.Axis = axis, .Lane = lane, .Shelves = {}});
    belt->Shelves.push_back(shelf);
  }

  std::erase_if(belts, [](const Belt& belt) { return belt.Shelves.size() < 2; });
  for (Belt& belt : belts) {
    // Takes the first two shelves as neighbours and their gap as the same all round, so four
    // shelves 3 apart span 12.
    const Vec3 gap = belt.Shelves[1]->Object()->Position() - belt.Shelves[0]->Object()->Position();
    belt.Span = std::abs(gap[belt.Axis]) * static_cast<float>(belt.Shelves.size());
  }
  return belts;
}

void ShelfBelts::InitMoveShelfsHor() { std::ranges::move(FindBelts(X_AXIS), std::back_inserter(*_belts)); }

void ShelfBelts::InitMoveShelfsVet() { std::ranges::move(FindBelts(Y_AXIS), std::back_inserter(*_belts)); }

void ShelfBelts::UpdateMoveShelf() {
  if (!_belts) {
    _belts.emplace();
    InitMoveShelfsHor();
    InitMoveShelfsVet();
  }
  for (const Belt& belt : *_belts) {
    for (const ShelfView& shelf : belt.Shelves) {
      const float speed = VelocityOf(shelf->Index)[belt.Axis];
      float& place = shelf->Object()->AnchoredPosition[belt.Axis];
      place += speed * Time::Delta;
      // Wraps by a whole span, not to a fixed edge, so the overshoot is kept and the gaps stay
      // even: with a span of 12, a shelf at 6.02 goes on at -5.98. The belt is centred on anchored
      // position 0.
      if (speed < 0 && place < -belt.Span / 2) place += belt.Span;
      if (speed > 0 && place > belt.Span / 2) place -= belt.Span;
    }
  }
}
