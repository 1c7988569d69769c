#pragma once

#include <optional>

#include "level/play/LevelPart.h"

/// Moves the moving shelves. Those of one row or column run as an endless belt.
class ShelfBelts : public LevelPart {
 public:
  static constexpr float SHELF_MOVE_SPEED = 1;

  using LevelPart::LevelPart;

  /// In units a second.
  void SetSpeed(float speed) { _moveSpeed = speed; }
  engine::Vec3 VelocityOf(int shelfIndex) const;
  /// Once a frame.
  void UpdateMoveShelf();

 private:
  struct Belt {
    /// The axis that it runs along, and where it lies on the other one.
    int Axis;
    float Lane;
    std::vector<ShelfView> Shelves;
    /// From a shelf round to the same shelf.
    float Span = 0;
  };

  /// A shelf that is alone in its lane makes no belt, and stands still.
  std::vector<Belt> FindBelts(int axis) const;
  void InitMoveShelfsHor();
  void InitMoveShelfsVet();

  float _moveSpeed = SHELF_MOVE_SPEED;
  std::optional<std::vector<Belt>> _belts;
};
